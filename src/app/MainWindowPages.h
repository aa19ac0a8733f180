#pragma once

#include <memory>

class DashboardTiles;
class ModuleListPage;
class PlayerListPage;
class AboutPage;
class ScheduledTasksPage;
class TaskTile;
class MainWindowShell;
class TrayMenu;
class WindowGuards;
class ConsolePage;
class RunStatusPage;
class GameRulesPage;
class StartScriptsPage;
class StyleCodePage;
class TextConverterPage;
class UsageMonitor;
class AddressTilePage;
class NoticesPage;
class SelfUpdatePage;
class SettingsPage;
class LaunchSettingsPage;
class ServerPropertiesPage;
class UpdateCheckPage;
class FileManagerPage;
class DirectoryTree;
class ServerIconControls;

// The pages of the main window while it is loaded. The window owns them here
// (MainWindow); the free functions that stand for a page's routines reach
// their page through it, and each entry is only declared above, so reaching a
// page does not mean depending on every other page. A page built with another
// is listed after it, so it goes first when the window is destroyed.
struct MainWindowPages {
    std::unique_ptr<ConsolePage> console;
    std::unique_ptr<RunStatusPage> runStatus;
    std::unique_ptr<GameRulesPage> gameRules;
    std::unique_ptr<StyleCodePage> styleCodes;
    std::unique_ptr<TextConverterPage> textConverter;
    std::unique_ptr<StartScriptsPage> startScripts;
    std::unique_ptr<AboutPage> about;
    std::unique_ptr<UsageMonitor> usageMonitor;
    std::unique_ptr<ModuleListPage> pluginList;
    std::unique_ptr<ModuleListPage> modList;
    std::unique_ptr<PlayerListPage> playerList;
    std::unique_ptr<DashboardTiles> dashboardTiles;
    std::unique_ptr<NoticesPage> notices;
    std::unique_ptr<UpdateCheckPage> updateCheck;
    std::unique_ptr<SelfUpdatePage> selfUpdate;
    std::unique_ptr<AddressTilePage> addressTile;
    std::unique_ptr<ScheduledTasksPage> tasks;
    std::unique_ptr<TaskTile> taskTile;
    std::unique_ptr<LaunchSettingsPage> launchSettings;
    std::unique_ptr<SettingsPage> settings;
    std::unique_ptr<ServerPropertiesPage> serverProperties;
    std::unique_ptr<TrayMenu> trayMenu;
    std::unique_ptr<MainWindowShell> shell;
    std::unique_ptr<WindowGuards> windowGuards;
    std::unique_ptr<DirectoryTree> directoryTree;
    std::unique_ptr<FileManagerPage> fileManager;
    std::unique_ptr<ServerIconControls> serverIcon;
};

namespace app {
// The pages of the main window; nullptr while there is none.
MainWindowPages* pages();

// One page of the main window, as app::page(&MainWindowPages::console);
// nullptr while there is no window.
template <typename Page>
Page* page(std::unique_ptr<Page> MainWindowPages::*entry)
{
    MainWindowPages* all = pages();
    return all ? (all->*entry).get() : nullptr;
}
} // namespace app
