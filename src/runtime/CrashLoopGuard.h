#pragma once

#include <QtGlobal>

// Crash restart gives up on a server that keeps crashing soon after it came
// online: the third such crash in a row is not restarted. A run that stayed
// online longer shows that the server can run, and starts the count afresh.
class CrashLoopGuard {
public:
    static constexpr int kQuickCrashLimit = 3;
    static constexpr qint64 kQuickCrashMs = 60 * 1000;

    // A run crashed after `onlineMs` online. Returns whether it may be started
    // again; after a refusal the count starts afresh.
    bool allowsRestart(qint64 onlineMs);
    void reset() { quickCrashes_ = 0; }

private:
    int quickCrashes_ = 0;
};
