#pragma once

// Closing the launcher while a server runs would leave it running without
// control: the close box and the tray's exit item refuse it.

class QWidget;
class TrayIcon;

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The main window's may-close event and the tray menu item "退出软件". The
// guards look at the child itself: a run that the console reported as failed
// (a taken port, say) may still have its server running.
class WindowGuards {
public:
    WindowGuards(gui::EventRegistry& registry, TrayIcon* trayIcon);
    WindowGuards(const WindowGuards&) = delete;
    WindowGuards& operator=(const WindowGuards&) = delete;

    void attach(gui::Form& form);

    // False keeps the window open.
    bool mayClose();
    // Ends the program, the icon taken out of the notification area first.
    void exitFromMenu();

private:
    TrayIcon* trayIcon_;
    gui::Form* form_ = nullptr;
};

// The warning that a server still runs (an OK box owned by `owner`).
void WarnServerRuns(QWidget* owner);
// The guards of the main window; with none, closing is allowed and the exit
// item ends the program while no server runs.
bool GuardWindowClose();
void OnExitMenuClick();
