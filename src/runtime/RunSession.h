#pragma once

// What the launcher remembers about the current server run beyond the shared
// server state: whether the run went online (only such runs are restarted
// after a crash), whether an EULA question is open, and where a restart is.
struct RunSession {
    enum class Restart {
        Idle,
        WaitingForStop,    // "stop" sent, the old run has not ended yet
        WaitingForOnline,  // the new run was started and is not online yet
    };

    bool wentOnline = false;
    bool eulaQuestionOpen = false;
    bool eulaAskedThisRun = false;
    // A start asked for while the previous run was still ending (the EULA was
    // accepted before the refusing server had exited).
    bool startWhenEnded = false;
    Restart restart = Restart::Idle;
    bool restartCrashWasOn = false;
};

RunSession& Session();
