#pragma once

#include "runtime/ServerRecord.h"

#include <QString>

// While a server runs the program folder is locked, so that a second launcher
// started from the same folder cannot start a second server on the same world.
// The lock is a lock file beside config.ini; one left behind by a launcher
// that has ended is taken over. Beside it the launcher records its server's
// process: a launcher that is killed leaves its server running, and a later
// one finds that server there and starts no other.

struct FolderLockResult {
    enum class Kind {
        Locked,            // the lock is ours (taken now, or already held)
        HeldByAnother,     // another launcher runs a server from this folder
        ServerLeftRunning, // the server a launcher before recorded still runs
        OtherHost,         // `file` was left by a launcher on the machine `host`
        Unreadable,        // `file` is there but says nothing that can be read
        Failed,            // the lock file cannot be created here
    };
    Kind kind = Kind::Failed;
    QString file;
    QString host;
    ServerRecord server; // ServerLeftRunning
};

// Takes the lock, unless something above keeps the folder from it; then the
// lock is not held.
FolderLockResult LockProgramFolder();
// While the lock is held: records the server's process (which has started).
void RecordServerProcess(qint64 pid);
// Gives the lock up (nothing when it is not held), and the record of this
// launcher's server with it: its run has ended.
void UnlockProgramFolder();
// The file beside the lock that names the server's process.
QString ServerRecordFile();
// Kills the recorded server that another launcher left running (see
// ForceStopRecordedServer); its record goes once it has ended.
ForceStopResult ForceStopLeftServer(const ServerRecord& server);
