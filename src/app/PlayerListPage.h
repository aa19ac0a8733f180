#pragma once

#include <QString>

class PlayerRoster;

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The player list beside the console: it shows the players online as the
// roster has them, its menu "玩家列表" sends game commands about the selected
// player, and 选择框_玩家列表 shows or hides it.
class PlayerListPage {
public:
    // Binds the list's right click, the box and the menu's items.
    PlayerListPage(gui::EventRegistry& registry, PlayerRoster& players);

    void attach(gui::Form& form);

    // Right click on the list: the menu, when a player is selected.
    void showMenu();
    // The box: the console box narrows and the list shows, or the other way round.
    void toggle();
    // A menu item: the command prefix followed by the selected player's name.
    void sendAboutSelected(const QString& prefix);

private:
    void showPlayers();
    // The selected player's name; empty when no player is selected.
    QString selectedPlayer() const;

    gui::Form* form_ = nullptr;
    PlayerRoster& players_;
};
