#pragma once

#include "app/MainWindowPages.h"
#include "gui/EventRegistry.h"

#include <memory>

struct AppContext;

namespace gui {
class Form;
}

// The main window with everything built with it: its handler registry, its
// pages (built from the context's models before the window, so their handlers
// are bound when the window is built from the registry, and attached to the
// window before its "created" event) and its form. Destroying it fires the
// window's "about to be destroyed" event while the pages still exist.
class MainWindow {
public:
    explicit MainWindow(AppContext& context);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    gui::EventRegistry& registry() { return registry_; }
    gui::Form& form() { return *form_; }
    MainWindowPages& pages() { return index_; }

private:
    gui::EventRegistry registry_;
    std::unique_ptr<ConsolePage> console_;
    std::unique_ptr<RunStatusPage> runStatus_;
    std::unique_ptr<GameRulesPage> gameRules_;
    std::unique_ptr<StyleCodePage> styleCodes_;
    std::unique_ptr<TextConverterPage> textConverter_;
    std::unique_ptr<StartScriptsPage> startScripts_;
    std::unique_ptr<AboutPage> about_;
    std::unique_ptr<UsageMonitor> usageMonitor_;
    std::unique_ptr<ModuleListPage> pluginList_;
    std::unique_ptr<ModuleListPage> modList_;
    std::unique_ptr<PlayerListPage> playerList_;
    std::unique_ptr<DashboardTiles> dashboardTiles_;
    std::unique_ptr<NoticesPage> notices_;
    std::unique_ptr<UpdateCheckPage> updateCheck_;
    std::unique_ptr<SelfUpdatePage> selfUpdate_;
    std::unique_ptr<AddressTilePage> addressTile_;
    std::unique_ptr<ScheduledTasksPage> tasks_;
    std::unique_ptr<TaskTile> taskTile_;
    std::unique_ptr<LaunchSettingsPage> launchSettings_;
    std::unique_ptr<SettingsPage> settings_;
    std::unique_ptr<ServerPropertiesPage> serverProperties_;
    std::unique_ptr<TrayMenu> trayMenu_;
    std::unique_ptr<MainWindowShell> shell_;
    std::unique_ptr<WindowGuards> windowGuards_;
    std::unique_ptr<DirectoryTree> directoryTree_;
    std::unique_ptr<FileManagerPage> fileManager_;
    std::unique_ptr<ServerIconControls> serverIcon_;
    MainWindowPages index_;
    std::unique_ptr<gui::Form> form_;
};
