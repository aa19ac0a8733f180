#pragma once

#include <memory>

class DashboardTiles;
class ModuleListPage;
class PlayerListPage;
struct GlobalObjects;
class AboutPage;
class ConsolePage;
class GameRulesPage;
class StartScriptsPage;
class StyleCodePage;
class TextConverterPage;
class UsageMonitor;
class AddressTilePage;
class NoticesPage;
class SelfUpdatePage;
class UpdateCheckPage;

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The pages of the main window as objects, built with the window from the
// models they show. Each page binds its own member handlers into the window's
// registry when it is built, and is given the window once it exists
// (attach), before the window's "created" event: a page shows its models from
// their signals and never reaches another page or a unit of another page.
//
// A page class keeps the window it was attached to and the models it was
// built with; it keeps no state of the program (that lives in the models).
class MainWindowPages {
public:
    MainWindowPages(gui::EventRegistry& registry, GlobalObjects& objects);
    ~MainWindowPages();
    MainWindowPages(const MainWindowPages&) = delete;
    MainWindowPages& operator=(const MainWindowPages&) = delete;

    void attach(gui::Form& form);

    // The pages, one member each (added as the pages become objects).
    std::unique_ptr<ConsolePage> console;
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
};

namespace app {
// The pages of the main window; nullptr while there is none.
MainWindowPages* pages();
} // namespace app
