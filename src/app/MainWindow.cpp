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
    console_ = std::make_unique<ConsolePage>(registry_, *context.serverRun, context.commandHistory, context.consoleStyle,
                                            context.keywordStyles);
    runStatus_ = std::make_unique<RunStatusPage>(registry_, *context.serverRun, *context.runController);
    gameRules_ = std::make_unique<GameRulesPage>(registry_);
    styleCodes_ = std::make_unique<StyleCodePage>(registry_);
    textConverter_ = std::make_unique<TextConverterPage>(registry_);
    startScripts_ = std::make_unique<StartScriptsPage>(registry_, context.launchProfile);
    about_ = std::make_unique<AboutPage>();
    usageMonitor_ = std::make_unique<UsageMonitor>(registry_, *about_);
    pluginList_ = std::make_unique<ModuleListPage>(registry_, context.plugins, context.pluginListColours.get(),
                                                  context.serverRun.get());
    modList_ =
        std::make_unique<ModuleListPage>(registry_, context.mods, context.modListColours.get(), context.serverRun.get());
    playerList_ = std::make_unique<PlayerListPage>(registry_, context.players);
    dashboardTiles_ = std::make_unique<DashboardTiles>(context.players, context.plugins, context.mods);
    notices_ = std::make_unique<NoticesPage>(registry_, context.web->notices);
    updateCheck_ = std::make_unique<UpdateCheckPage>(registry_, context.web->versionCheck);
    selfUpdate_ = std::make_unique<SelfUpdatePage>(registry_, context.web->client, *context.serverRun);
    addressTile_ = std::make_unique<AddressTilePage>(registry_, context.web->addressLookup);
    tasks_ = std::make_unique<ScheduledTasksPage>(registry_, context.tasks, *context.serverRun);
    taskTile_ = std::make_unique<TaskTile>(context.tasks);
    launchSettings_ = std::make_unique<LaunchSettingsPage>(registry_, context.launchProfile);
    settings_ = std::make_unique<SettingsPage>(registry_, context.launchProfile, context.windowPreferences,
                                               *launchSettings_);
    serverProperties_ = std::make_unique<ServerPropertiesPage>(registry_);
    trayMenu_ = std::make_unique<TrayMenu>(registry_);
    shell_ = std::make_unique<MainWindowShell>(
        registry_,
        MainWindowShell::Desktop{context.trayIcon.get(), context.taskbarButton.get(), context.pluginListColours.get(),
                                 context.modListColours.get()},
        context.consoleStyle, context.tasks, context.windowPreferences, *trayMenu_);
    windowGuards_ = std::make_unique<WindowGuards>(registry_, context.trayIcon.get());
    directoryTree_ = std::make_unique<DirectoryTree>(registry_);
    fileManager_ = std::make_unique<FileManagerPage>(registry_, *directoryTree_);
    serverIcon_ = std::make_unique<ServerIconControls>(registry_);
    index_.console = console_.get();
    index_.runStatus = runStatus_.get();
    index_.gameRules = gameRules_.get();
    index_.styleCodes = styleCodes_.get();
    index_.textConverter = textConverter_.get();
    index_.startScripts = startScripts_.get();
    index_.about = about_.get();
    index_.usageMonitor = usageMonitor_.get();
    index_.pluginList = pluginList_.get();
    index_.modList = modList_.get();
    index_.playerList = playerList_.get();
    index_.dashboardTiles = dashboardTiles_.get();
    index_.notices = notices_.get();
    index_.updateCheck = updateCheck_.get();
    index_.selfUpdate = selfUpdate_.get();
    index_.addressTile = addressTile_.get();
    index_.tasks = tasks_.get();
    index_.taskTile = taskTile_.get();
    index_.launchSettings = launchSettings_.get();
    index_.settings = settings_.get();
    index_.serverProperties = serverProperties_.get();
    index_.trayMenu = trayMenu_.get();
    index_.shell = shell_.get();
    index_.windowGuards = windowGuards_.get();
    index_.directoryTree = directoryTree_.get();
    index_.fileManager = fileManager_.get();
    index_.serverIcon = serverIcon_.get();
    form_ = std::make_unique<gui::Form>(forms::mainWindowDefinition(), registry_);
    console_->attach(*form_);
    runStatus_->attach(*form_);
    gameRules_->attach(*form_);
    styleCodes_->attach(*form_);
    textConverter_->attach(*form_);
    startScripts_->attach(*form_);
    about_->attach(*form_);
    usageMonitor_->attach(*form_);
    pluginList_->attach(*form_);
    modList_->attach(*form_);
    playerList_->attach(*form_);
    dashboardTiles_->attach(*form_);
    notices_->attach(*form_);
    updateCheck_->attach(*form_);
    selfUpdate_->attach(*form_);
    addressTile_->attach(*form_);
    tasks_->attach(*form_);
    taskTile_->attach(*form_);
    launchSettings_->attach(*form_);
    settings_->attach(*form_);
    serverProperties_->attach(*form_);
    trayMenu_->attach(*form_);
    shell_->attach(*form_);
    windowGuards_->attach(*form_);
    directoryTree_->attach(*form_);
    fileManager_->attach(*form_);
    serverIcon_->attach(*form_);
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
