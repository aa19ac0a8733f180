#pragma once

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
class EventRegistry;
class Form;

// The pages of the main window while it is loaded, for the free functions that
// stand for a page's routines: each entry is the page the window built, or
// nullptr. The window owns the pages (MainWindow); this index owns nothing, so
// that reaching a page does not mean depending on every other page.
struct MainWindowPages {
    ConsolePage* console = nullptr;
    RunStatusPage* runStatus = nullptr;
    GameRulesPage* gameRules = nullptr;
    StyleCodePage* styleCodes = nullptr;
    TextConverterPage* textConverter = nullptr;
    StartScriptsPage* startScripts = nullptr;
    AboutPage* about = nullptr;
    UsageMonitor* usageMonitor = nullptr;
    ModuleListPage* pluginList = nullptr;
    ModuleListPage* modList = nullptr;
    PlayerListPage* playerList = nullptr;
    DashboardTiles* dashboardTiles = nullptr;
    NoticesPage* notices = nullptr;
    UpdateCheckPage* updateCheck = nullptr;
    SelfUpdatePage* selfUpdate = nullptr;
    AddressTilePage* addressTile = nullptr;
    ScheduledTasksPage* tasks = nullptr;
    TaskTile* taskTile = nullptr;
    LaunchSettingsPage* launchSettings = nullptr;
    SettingsPage* settings = nullptr;
    ServerPropertiesPage* serverProperties = nullptr;
    MainWindowShell* shell = nullptr;
    TrayMenu* trayMenu = nullptr;
    WindowGuards* windowGuards = nullptr;
    FileManagerPage* fileManager = nullptr;
    DirectoryTree* directoryTree = nullptr;
    ServerIconControls* serverIcon = nullptr;
};

namespace app {
// The pages of the main window; nullptr while there is none.
MainWindowPages* pages();
} // namespace app
