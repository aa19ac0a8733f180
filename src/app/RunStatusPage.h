#pragma once

#include "runtime/RunState.h"

#include <QString>

inline constexpr quint32 kStatusLoadingColour = 0x0080FF;
inline constexpr quint32 kStatusOnlineColour = 0x80E000;
inline constexpr quint32 kStatusOfflineColour = 0x0000FF;

class RunController;
class ServerRun;

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The run as the main window shows it: the status label and the version tile,
// the start, stop and restart buttons with their tray items, the crash-restart
// box and its label, the console box cleared at a start and 重启时钟 during a
// restart. Follows the signals of the run and of its controller from the
// moment it is attached, and shows the run as it stands then, so a window
// built while a server runs shows that server. Binds the run buttons, their
// tray items, 重启时钟 and the crash-restart box.
class RunStatusPage {
public:
    RunStatusPage(gui::EventRegistry& registry, ServerRun& run, RunController& controller);
    RunStatusPage(const RunStatusPage&) = delete;
    RunStatusPage& operator=(const RunStatusPage&) = delete;

    void attach(gui::Form& form);

    // A killed server: the stop controls are off until its process has ended.
    void showForceStopped();
    // The tick of 重启时钟: the restart goes on; the clock stops once the new
    // run is online.
    void tickRestart();
    // The crash-restart box shows the run's setting; a click switches it.
    void toggleCrashRestart();

private:
    void showStatus(const QString& caption, quint32 winColour);
    void enableStartControls(bool enabled);
    void enableStopControls(bool enabled);
    // Idle: "重启服务器", enabled; under way: "正在进行重启", disabled.
    void showRestartIdle(bool idle);
    void showCrashRestartLabel(const QString& text);

    void showPhase(RunPhase phase);
    void showStarting();
    void showOnline(const QString& version);
    void showEnded();
    void showCrashRestart(bool on);
    void showCrashRestartCount(int count);
    void showRestartStage(RestartStage stage);
    void showCurrentRun();

    ServerRun& run_;
    RunController& controller_;
    gui::Form* form_ = nullptr;
};
