#pragma once

#include "runtime/CrashLoopGuard.h"

#include <QElapsedTimer>

// What the launcher remembers about the current server run beyond the shared
// server state: whether the run went online (only such runs are restarted
// after a crash) and since when, whether its program could not be started,
// whether an EULA question is open, where a restart is, and how often the
// server crashed soon after starting.
struct RunSession {
    enum class Restart {
        Idle,
        WaitingForStop,    // "stop" sent, the old run has not ended yet
        WaitingForOnline,  // the new run was started and is not online yet
    };

    // Started when the run goes online; invalid while it never was.
    QElapsedTimer onlineSince;
    // Java could not be started: the end of the run keeps the message that says why.
    bool startFailed = false;
    bool eulaQuestionOpen = false;
    bool eulaAskedThisRun = false;
    // A start asked for while the previous run was still ending (the EULA was
    // accepted before the refusing server had exited).
    bool startWhenEnded = false;
    Restart restart = Restart::Idle;
    // Crash restart was on before the restart and comes back once the new run
    // is online (a force stop in between gives it up).
    bool restartCrashWasOn = false;
    CrashLoopGuard crashLoop;
};

RunSession& Session();
