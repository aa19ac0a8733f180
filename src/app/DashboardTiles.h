#pragma once

class ModuleFolderModel;
class PlayerRoster;

namespace gui {
class Form;
}

// The dashboard's player tile and its plugins and mods tile. Each shows its
// models and follows their changes, so whatever lists a folder again or sees
// a player come or go brings the tile up to date with it.
class DashboardTiles {
public:
    DashboardTiles(PlayerRoster& players, ModuleFolderModel& plugins, ModuleFolderModel& mods);

    void attach(gui::Form& form);

    // Lists the mod and then the plugin folder again, and shows the player
    // limit as the property editor now has it.
    void refresh();

private:
    // Players online "/" the player limit in the property editor.
    void showPlayers();
    // Enabled/disabled plugins " | " enabled/disabled mods, smaller when long.
    void showModules();

    gui::Form* form_ = nullptr;
    PlayerRoster& players_;
    ModuleFolderModel& plugins_;
    ModuleFolderModel& mods_;
};
