#pragma once

// While a server runs the program folder is locked, so that a second launcher
// started from the same folder cannot start a second server on the same world.
// The lock is a lock file beside config.ini; one left behind by a launcher
// that has ended is taken over.

enum class FolderLockResult {
    Locked,         // the lock is ours (taken now, or already held)
    HeldByAnother,  // another launcher runs a server from this folder
    Failed,         // the lock file cannot be created here
};

FolderLockResult LockProgramFolder();
// Gives the lock up (nothing when it is not held).
void UnlockProgramFolder();
