#include "app/MainWindowPages.h"

#include "app/DashboardTiles.h"
#include "app/GlobalObjects.h"
#include "app/ModuleListPage.h"
#include "app/PlayerListPage.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"

MainWindowPages::MainWindowPages(gui::EventRegistry& registry, GlobalObjects& objects)
{
    pluginList = std::make_unique<ModuleListPage>(registry, objects.plugins, objects.pluginListColours.get(),
                                                  objects.serverRun.get());
    modList =
        std::make_unique<ModuleListPage>(registry, objects.mods, objects.modListColours.get(), objects.serverRun.get());
    playerList = std::make_unique<PlayerListPage>(registry, objects.players);
    dashboardTiles = std::make_unique<DashboardTiles>(objects.players, objects.plugins, objects.mods);
}

MainWindowPages::~MainWindowPages() = default;

void MainWindowPages::attach(gui::Form& form)
{
    pluginList->attach(form);
    modList->attach(form);
    playerList->attach(form);
    dashboardTiles->attach(form);
}
