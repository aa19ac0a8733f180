#include "runtime/ProgramFolderLock.h"

#include "core/FileSaving.h"
#include "core/ProgramFolder.h"
#include "core/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// A killed server ends within moments; a kill that has not taken by then is
// told to the user rather than waited for.
constexpr int kForceStopWaitMs = 5000;

struct HeldLock {
    std::unique_ptr<QLockFile> lock;
    // The record of this launcher's server is in place.
    bool recorded = false;
};

HeldLock& held()
{
    static HeldLock lock;
    return lock;
}

FolderLockResult result(FolderLockResult::Kind kind, const QString& file = {}, const QString& host = {})
{
    return {kind, file, host, {}};
}

// Why the lock file of another launcher keeps us out.
FolderLockResult heldLockResult(const QLockFile& lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock.getLockInfo(&pid, &host, &application)) {
        if (host != MachineHostName())
            return result(FolderLockResult::Kind::OtherHost, lock.fileName(), host);
        return result(FolderLockResult::Kind::HeldByAnother);
    }
    // Only a file can be removed by the user to let the launcher go on;
    // anything else in its place (a folder, say) is no lock at all.
    if (QFileInfo(lock.fileName()).isFile())
        return result(FolderLockResult::Kind::Unreadable, lock.fileName());
    return result(FolderLockResult::Kind::Failed);
}

// The record of the last server; nothing when it cannot be read.
std::optional<ServerRecord> readServerRecord()
{
    // A record is a few lines; more is no record.
    constexpr qint64 kMaxRecordBytes = 64 * 1024;
    QFile f(ServerRecordFile());
    if (OpenForReading(f) != ReadOpening::Opened)
        return std::nullopt;
    return ParseServerRecord(f.read(kMaxRecordBytes));
}

// What the record of the last server says, while we hold the lock.
FolderLockResult recordedServerResult()
{
    const QString path = ServerRecordFile();
    if (!EntryExists(path))
        return result(FolderLockResult::Kind::Locked);
    const std::optional<ServerRecord> record = readServerRecord();
    if (!record)
        return result(FolderLockResult::Kind::Unreadable, path);
    switch (JudgeServerRecord(*record, RealMachine())) {
    case RecordedServer::Gone: return result(FolderLockResult::Kind::Locked);
    case RecordedServer::OtherHost: return result(FolderLockResult::Kind::OtherHost, path, record->host);
    case RecordedServer::Runs: break;
    }
    return {FolderLockResult::Kind::ServerLeftRunning, path, {}, *record};
}
} // namespace

QString ServerRecordFile()
{
    return ProgramFile(u"server.pid"_s);
}

FolderLockResult LockProgramFolder()
{
    const QString path = ProgramFile(u"server.lock"_s);
    HeldLock& h = held();
    if (h.lock && h.lock->isLocked() && h.lock->fileName() == path)
        return result(FolderLockResult::Kind::Locked);
    UnlockProgramFolder();
    // The lock reads a lock file it finds: a FIFO or device in its place would
    // keep it waiting, and is no lock file, as a folder is none.
    if (EntryAt(path) == PathEntry::Special)
        return result(FolderLockResult::Kind::Failed);
    auto candidate = std::make_unique<QLockFile>(path);
    // A server runs for days: the lock never goes stale by age, only when the
    // launcher that holds it is gone.
    candidate->setStaleLockTime(0);
    if (!candidate->tryLock(0)) {
        if (candidate->error() == QLockFile::LockFailedError)
            return heldLockResult(*candidate);
        return result(FolderLockResult::Kind::Failed);
    }
    // The launcher that held the lock has gone; its server may not have.
    const FolderLockResult recorded = recordedServerResult();
    if (recorded.kind == FolderLockResult::Kind::Locked)
        h.lock = std::move(candidate);
    return recorded;
}

void RecordServerProcess(qint64 pid)
{
    HeldLock& h = held();
    if (!h.lock || !h.lock->isLocked())
        return;
    // Just after the start the kernel may not have laid out the program's
    // arguments yet, and its command line reads empty for a moment: it is read
    // again for up to 20 ms.
    std::optional<ProcessIdentity> process = RunningProcess(pid);
    for (int tries = 0; process && process->command.isEmpty() && tries < 100; ++tries) {
        QThread::usleep(200);
        process = RunningProcess(pid);
    }
    // A server that has ended already needs no record.
    if (!process)
        return;
    const ThisMachine machine = RealMachine();
    const ServerRecord record{pid, process->startTicks, machine.bootId, machine.host, process->command};
    h.recorded = SaveWholeFile(ServerRecordFile(), ServerRecordText(record), LinkAtPath::Replace).isEmpty();
}

void UnlockProgramFolder()
{
    HeldLock& h = held();
    if (h.recorded)
        QFile::remove(ServerRecordFile());
    h.recorded = false;
    h.lock.reset();
}

ForceStopResult ForceStopLeftServer(const ServerRecord& server)
{
    const ForceStopResult stopped = ForceStopRecordedServer(server, RealMachine(), kForceStopWaitMs);
    if (stopped == ForceStopResult::NotStopped)
        return stopped;
    // The record goes only while it still names that process.
    if (readServerRecord() == server)
        QFile::remove(ServerRecordFile());
    return stopped;
}
