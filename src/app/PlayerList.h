#pragma once

namespace gui {
class Form;
} // namespace gui

// The player list beside the console (PlayerListPage): its right click and
// the box that shows or hides it.
void ShowPlayerMenu();
void TogglePlayerList();
// The console box keeps its end in view while 选择框_跟随滚动 is checked.
void FollowConsoleScroll(gui::Form& form);
