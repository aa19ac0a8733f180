#pragma once

#include <QElapsedTimer>
#include <QPointer>

class QWidget;

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The items of the tray menu "托盘菜单" that act on the main window, and its
// two server items that are not server actions of their own. The menu keeps
// when it last showed the window from hidden: a minimise the desktop makes of
// a window just shown again is undone.
class TrayMenu {
public:
    explicit TrayMenu(gui::EventRegistry& registry);
    TrayMenu(const TrayMenu&) = delete;
    TrayMenu& operator=(const TrayMenu&) = delete;

    void attach(gui::Form& form);

    // "显示软件".
    void showWindow();
    // What the tray does in place of "显示软件" (a left click on the icon,
    // say): it shows the window only while that item can be chosen.
    void showWindowFromTray();
    // "隐藏软件".
    void hideWindow();
    // The window's state changed: true when it was a minimise the desktop made
    // of a window just shown again, which is undone here.
    bool undoMinimiseAfterShow(QWidget* window);
    // The notification area went away or came back: a window hidden to the
    // area is shown, so it is never out of reach.
    void onNotificationAreaChanged(bool available);

private:
    gui::Form* form_ = nullptr;
    // When the window was last shown from hidden, and which window it was.
    QElapsedTimer shownAt_;
    QPointer<QWidget> shownFromHidden_;
};

// The menu's routines on the main window's menu; nothing while there is none.
void ShowMainWindow();
void HideMainWindow();
void StopServerFromMenu();
void RestartServerFromMenu();

// "显示软件" cannot be chosen while a self-update runs (its window stands in
// for the main window then).
void SetSelfUpdateRunning(gui::Form& form, bool running);
