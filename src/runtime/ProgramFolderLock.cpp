#include "runtime/ProgramFolderLock.h"

#include "core/ProgramFolder.h"

#include <QLockFile>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
std::unique_ptr<QLockFile>& heldLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}
} // namespace

FolderLockResult LockProgramFolder()
{
    const QString path = ProgramFile(u"server.lock"_s);
    std::unique_ptr<QLockFile>& lock = heldLock();
    if (lock && lock->isLocked() && lock->fileName() == path)
        return FolderLockResult::Locked;
    UnlockProgramFolder();
    auto candidate = std::make_unique<QLockFile>(path);
    // A server runs for days: the lock never goes stale by age, only when the
    // launcher that holds it is gone.
    candidate->setStaleLockTime(0);
    if (candidate->tryLock(0)) {
        lock = std::move(candidate);
        return FolderLockResult::Locked;
    }
    // Only a lock file that names its launcher is another launcher's; anything
    // else in its place (a folder, say) keeps us from locking.
    qint64 pid = 0;
    QString host;
    QString application;
    if (candidate->error() == QLockFile::LockFailedError && candidate->getLockInfo(&pid, &host, &application))
        return FolderLockResult::HeldByAnother;
    return FolderLockResult::Failed;
}

void UnlockProgramFolder()
{
    heldLock().reset();
}
