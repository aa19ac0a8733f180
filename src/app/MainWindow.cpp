#include "app/MainWindow.h"

#include "app/AppContext.h"
#include "app/AboutPage.h"
#include "app/AddressTilePage.h"
#include "app/ConsolePage.h"
#include "app/DashboardTiles.h"
#include "app/GameRulesPage.h"
#include "app/ModuleListPage.h"
#include "app/NoticesPage.h"
#include "app/PlayerListPage.h"
#include "app/RunStatusPage.h"
#include "app/ScheduledTasksPage.h"
#include "app/SelfUpdatePage.h"
#include "app/LaunchSettings.h"
#include "app/ServerPropertiesPage.h"
#include "app/Settings.h"
#include "app/StartScriptsPage.h"
#include "app/StyleCodePage.h"
#include "app/TaskTile.h"
#include "app/TextConverterPage.h"
#include "app/UpdateCheckPage.h"
#include "app/UsageMonitor.h"
#include "app/MainWindowShell.h"
#include "app/TrayMenu.h"
#include "app/WindowGuards.h"
#include "app/DirectoryTree.h"
#include "app/FileManagerPage.h"
#include "app/ServerIconControls.h"
#include "app/WebServices.h"
#include "forms/WindowDefinitions.h"
#include "gui/Form.h"
#include "gui/widgets/FormWindow.h"

#include <QCoreApplication>

MainWindow::MainWindow(AppContext& context)
{
    // The pages bind their handlers before the window is built from the registry.
    pages_.console = std::make_unique<ConsolePage>(registry_, *context.serverRun, context.commandHistory, context.consoleStyle,
                                            context.keywordStyles);
    pages_.runStatus = std::make_unique<RunStatusPage>(registry_, *context.serverRun, *context.runController);
    pages_.gameRules = std::make_unique<GameRulesPage>(registry_);
    pages_.styleCodes = std::make_unique<StyleCodePage>(registry_);
    pages_.textConverter = std::make_unique<TextConverterPage>(registry_);
    pages_.startScripts = std::make_unique<StartScriptsPage>(registry_, context.launchProfile);
    pages_.about = std::make_unique<AboutPage>();
    pages_.usageMonitor = std::make_unique<UsageMonitor>(registry_, *pages_.about);
    pages_.pluginList = std::make_unique<ModuleListPage>(registry_, context.plugins, context.pluginListColours.get(),
                                                  context.serverRun.get());
    pages_.modList =
        std::make_unique<ModuleListPage>(registry_, context.mods, context.modListColours.get(), context.serverRun.get());
    pages_.playerList = std::make_unique<PlayerListPage>(registry_, context.players);
    pages_.dashboardTiles = std::make_unique<DashboardTiles>(context.players, context.plugins, context.mods);
    pages_.notices = std::make_unique<NoticesPage>(registry_, context.web->notices);
    pages_.updateCheck = std::make_unique<UpdateCheckPage>(registry_, context.web->versionCheck);
    pages_.selfUpdate = std::make_unique<SelfUpdatePage>(registry_, context.web->client, *context.serverRun);
    pages_.addressTile = std::make_unique<AddressTilePage>(registry_, context.web->addressLookup);
    pages_.tasks = std::make_unique<ScheduledTasksPage>(registry_, context.tasks, *context.serverRun);
    pages_.taskTile = std::make_unique<TaskTile>(context.tasks);
    pages_.launchSettings = std::make_unique<LaunchSettingsPage>(registry_, context.launchProfile);
    pages_.settings = std::make_unique<SettingsPage>(registry_, context.launchProfile, context.windowPreferences,
                                               *pages_.launchSettings);
    pages_.serverProperties = std::make_unique<ServerPropertiesPage>(registry_);
    pages_.trayMenu = std::make_unique<TrayMenu>(registry_);
    pages_.shell = std::make_unique<MainWindowShell>(
        registry_,
        MainWindowShell::Desktop{context.trayIcon.get(), context.taskbarButton.get(), context.pluginListColours.get(),
                                 context.modListColours.get()},
        context.consoleStyle, context.tasks, context.windowPreferences, *pages_.trayMenu);
    pages_.windowGuards = std::make_unique<WindowGuards>(registry_, context.trayIcon.get());
    pages_.directoryTree = std::make_unique<DirectoryTree>(registry_);
    pages_.fileManager = std::make_unique<FileManagerPage>(registry_, *pages_.pluginList, *pages_.modList,
                                                           *pages_.directoryTree);
    pages_.serverIcon = std::make_unique<ServerIconControls>(registry_);
    form_ = std::make_unique<gui::Form>(forms::mainWindowDefinition(), registry_);
    pages_.console->attach(*form_);
    pages_.runStatus->attach(*form_);
    pages_.gameRules->attach(*form_);
    pages_.styleCodes->attach(*form_);
    pages_.textConverter->attach(*form_);
    pages_.startScripts->attach(*form_);
    pages_.about->attach(*form_);
    pages_.usageMonitor->attach(*form_);
    pages_.pluginList->attach(*form_);
    pages_.modList->attach(*form_);
    pages_.playerList->attach(*form_);
    pages_.dashboardTiles->attach(*form_);
    pages_.notices->attach(*form_);
    pages_.updateCheck->attach(*form_);
    pages_.selfUpdate->attach(*form_);
    pages_.addressTile->attach(*form_);
    pages_.tasks->attach(*form_);
    pages_.taskTile->attach(*form_);
    pages_.launchSettings->attach(*form_);
    pages_.settings->attach(*form_);
    pages_.serverProperties->attach(*form_);
    pages_.trayMenu->attach(*form_);
    pages_.shell->attach(*form_);
    pages_.windowGuards->attach(*form_);
    pages_.directoryTree->attach(*form_);
    pages_.fileManager->attach(*form_);
    pages_.serverIcon->attach(*form_);
    // Closing the main window (once its close guard allowed it) ends the message loop.
    // The exit is bound to the window's form: a window unloaded before the
    // queued exit is delivered ends nothing.
    QObject::connect(form_->window(), &gui::FormWindow::closing, form_.get(),
                     [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

MainWindow::~MainWindow()
{
    // The "about to be destroyed" event runs while the window and its pages still exist.
    form_->fireDestroying();
    form_.reset();
}
