/*
 * Counts quick crashes in a row; exactly 60000 ms online still counts as quick.
 */
#include "runtime/CrashLoopGuard.h"

bool CrashLoopGuard::allowsRestart(qint64 onlineMs)
{
    if (onlineMs > kQuickCrashMs) {
        quickCrashes_ = 0;
        return true;
    }
    if (++quickCrashes_ < kQuickCrashLimit)
        return true;
    quickCrashes_ = 0;
    return false;
}
