#include "app/MainWindowPages.h"

#include "app/AboutPage.h"
#include "app/AddressTilePage.h"
#include "app/ConsolePage.h"
#include "app/DashboardTiles.h"
#include "app/GameRulesPage.h"
#include "app/GlobalObjects.h"
#include "app/ModuleListPage.h"
#include "app/PlayerListPage.h"
#include "app/NoticesPage.h"
#include "app/SelfUpdatePage.h"
#include "app/StartScriptsPage.h"
#include "app/StyleCodePage.h"
#include "app/TextConverterPage.h"
#include "app/UpdateCheckPage.h"
#include "app/UsageMonitor.h"
#include "app/WebServices.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"

MainWindowPages::MainWindowPages(gui::EventRegistry& registry, GlobalObjects& objects)
{
    console = std::make_unique<ConsolePage>(registry, *objects.serverRun, objects.commandHistory, objects.consoleStyle,
                                            objects.keywordStyles);
    gameRules = std::make_unique<GameRulesPage>(registry);
    styleCodes = std::make_unique<StyleCodePage>(registry);
    textConverter = std::make_unique<TextConverterPage>(registry);
    startScripts = std::make_unique<StartScriptsPage>(registry);
    about = std::make_unique<AboutPage>();
    usageMonitor = std::make_unique<UsageMonitor>(registry, *about);
    pluginList = std::make_unique<ModuleListPage>(registry, objects.plugins, objects.pluginListColours.get(),
                                                  objects.serverRun.get());
    modList =
        std::make_unique<ModuleListPage>(registry, objects.mods, objects.modListColours.get(), objects.serverRun.get());
    playerList = std::make_unique<PlayerListPage>(registry, objects.players);
    dashboardTiles = std::make_unique<DashboardTiles>(objects.players, objects.plugins, objects.mods);
    notices = std::make_unique<NoticesPage>(registry, objects.web->notices);
    updateCheck = std::make_unique<UpdateCheckPage>(registry, objects.web->versionCheck);
    selfUpdate = std::make_unique<SelfUpdatePage>(registry, objects.web->client, *objects.serverRun);
    addressTile = std::make_unique<AddressTilePage>(registry, objects.web->addressLookup);
}

MainWindowPages::~MainWindowPages() = default;

void MainWindowPages::attach(gui::Form& form)
{
    console->attach(form);
    gameRules->attach(form);
    styleCodes->attach(form);
    textConverter->attach(form);
    startScripts->attach(form);
    about->attach(form);
    usageMonitor->attach(form);
    pluginList->attach(form);
    modList->attach(form);
    playerList->attach(form);
    dashboardTiles->attach(form);
    notices->attach(form);
    updateCheck->attach(form);
    selfUpdate->attach(form);
    addressTile->attach(form);
}
