#pragma once

class QWidget;

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The items of the tray menu "托盘菜单" that act on the main window, and its
// two server items that are not server actions of their own.
void ShowMainWindow();
// What the tray does in place of "显示软件" (a left click on the icon, say):
// it shows the window only while that item can be chosen.
void ShowMainWindowFromTray();
void HideMainWindow();
// The window's state changed: true when it was a minimise the desktop made of
// a window just shown again, which is undone here.
bool UndoMinimiseAfterShow(QWidget* window);
void StopServerFromMenu();
void RestartServerFromMenu();

// "显示软件" cannot be chosen while a self-update runs (its window stands in
// for the main window then).
void SetSelfUpdateRunning(gui::Form& form, bool running);

// What the main window does when the notification area goes away or comes
// back: a window hidden to the area is shown, so it is never out of reach.
void OnNotificationAreaChanged(bool available);

void InstallTrayMenuHandlers(gui::EventRegistry& registry);
