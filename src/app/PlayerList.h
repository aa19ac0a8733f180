#pragma once

namespace gui {
class EventRegistry;
}
struct PlayerEvent;
template <typename T>
class QList;

// The player list beside the console: rows follow the join and leave lines.
void FollowPlayers(const QList<PlayerEvent>& events);
void ShowPlayerMenu();
void TogglePlayerList();
// The console box keeps its end in view while 选择框_跟随滚动 is checked.
void FollowConsoleScroll();
void InstallConsoleHandlers(gui::EventRegistry& registry);
