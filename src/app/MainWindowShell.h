#pragma once

#include <QStringList>

class ListViewColours;
class TaskbarButton;
class TaskSchedule;
class TrayIcon;
class TrayMenu;
struct ConsoleStyle;
struct WindowPreferences;

namespace gui {
class EventRegistry;
class Form;
class ListView;
} // namespace gui

// What the main window does as a whole: its created handler, the fixed size,
// hiding to the notification area, the icon's clicks, the list look and the
// custom subtitle. The desktop objects are those of the program, bound to the
// window when it is created; the task countdown starts when the schedule
// holds a task.
class MainWindowShell {
public:
    struct Desktop {
        TrayIcon* trayIcon = nullptr;
        TaskbarButton* taskbarButton = nullptr;
        ListViewColours* pluginListColours = nullptr;
        ListViewColours* modListColours = nullptr;
    };

    MainWindowShell(gui::EventRegistry& registry, Desktop desktop, ConsoleStyle& consoleStyle,
                    const TaskSchedule& tasks, const WindowPreferences& preferences, TrayMenu& trayMenu);
    MainWindowShell(const MainWindowShell&) = delete;
    MainWindowShell& operator=(const MainWindowShell&) = delete;

    void attach(gui::Form& form);

    // The window's "created" event: every page in its first state, the
    // background requests sent and, once, the first-run message.
    void created();
    // The window's state changed.
    void hideToTrayOnMinimise();
    // A mouse message of the notification icon.
    void onTrayIconMouse(int message);
    void applyCustomSubtitle();
    void restoreSubtitle();

private:
    void addTrayIcon();
    void hookTaskbarButton();
    void bindListCellColours();
    void attachToolTips();
    void startTaskCountdown();
    void showFirstRunMessage();

    Desktop desktop_;
    ConsoleStyle& consoleStyle_;
    const TaskSchedule& tasks_;
    const WindowPreferences& preferences_;
    TrayMenu& trayMenu_;
    gui::Form* form_ = nullptr;
};

// The shell's routines on the main window; nothing while there is none.
void HandleMainWindowCreated();
void HideToTrayOnMinimise();
void OnTrayIconMouse(int message);
void ApplyCustomSubtitle();
void RestoreSubtitle();
void ApplyExplorerListStyle(gui::ListView* list);
void UpdateCheckThreadEntry();
void NoticeThreadEntry();

// The lines of the first-run message.
QStringList FirstRunMessageLines();
