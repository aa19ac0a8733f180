// The program folder's lock and the record of the server beside it, in a
// program folder of the test's own: a server that a killed launcher left
// running is found, and files that cannot be judged here are named.
#include "runtime/ProgramFolderLock.h"

#include "core/ProgramFolder.h"
#include "runtime/QtPrinters.h"
#include "runtime/support/OrphanedServer.h"
#include "runtime/support/TestServerFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using Kind = FolderLockResult::Kind;

namespace {

class ProgramFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(UseTestServerFolder(dir.path()));
    }
    void TearDown() override
    {
        UnlockProgramFolder();
        testing::setProgramFolder(QString());
    }

    QString lockFile() const { return dir.filePath(u"server.lock"_s); }
    QString recordFile() const { return dir.filePath(u"server.pid"_s); }

    // Whether another launcher could take the lock now.
    bool lockIsFree() const
    {
        QLockFile other(lockFile());
        return other.tryLock(0);
    }

    QTemporaryDir dir;
};

TEST_F(ProgramFolderLockTest, AServerLeftByAKilledLauncherIsFoundUntilItIsForceStopped)
{
    OrphanedServer orphan(dir.path());
    ASSERT_TRUE(orphan.server);
    ASSERT_TRUE(orphan.killedStandIn);
    ASSERT_TRUE(orphan.running());

    const FolderLockResult found = LockProgramFolder();
    ASSERT_EQ(found.kind, Kind::ServerLeftRunning);
    EXPECT_EQ(found.file, recordFile());
    EXPECT_EQ(found.server.pid, orphan.server->pid);
    EXPECT_EQ(found.server.startTicks, orphan.server->startTicks);
    EXPECT_EQ(found.server.command, orphan.server->command);
    EXPECT_TRUE(found.server.command.contains(u"start.jar"_s)) << found.server.command.toStdString();
    // Refused, the lock is not held; every later try finds the server again.
    EXPECT_TRUE(lockIsFree());
    EXPECT_EQ(LockProgramFolder().kind, Kind::ServerLeftRunning);
    EXPECT_TRUE(orphan.running());

    EXPECT_EQ(ForceStopLeftServer(found.server), ForceStopResult::Stopped);
    EXPECT_FALSE(orphan.running());
    EXPECT_FALSE(QFile::exists(recordFile()));
    EXPECT_EQ(LockProgramFolder().kind, Kind::Locked);
    EXPECT_FALSE(lockIsFree());
    // A second force stop finds nothing to stop.
    EXPECT_EQ(ForceStopLeftServer(found.server), ForceStopResult::AlreadyGone);
}

TEST_F(ProgramFolderLockTest, TheServerIsRecordedWhileTheLockIsHeldAndGoesWithIt)
{
    QProcess server;
    server.start(u"sleep"_s, {u"60"_s});
    ASSERT_TRUE(server.waitForStarted(10000));
    // Without the lock nothing is recorded.
    RecordServerProcess(server.processId());
    EXPECT_FALSE(QFile::exists(recordFile()));

    ASSERT_EQ(LockProgramFolder().kind, Kind::Locked);
    RecordServerProcess(server.processId());
    QFile f(recordFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::optional<ServerRecord> record = ParseServerRecord(f.readAll());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->pid, server.processId());
    EXPECT_EQ(record->startTicks, RunningProcess(server.processId())->startTicks);
    EXPECT_EQ(record->host, MachineHostName());
    EXPECT_EQ(record->bootId, MachineBootId());
    EXPECT_EQ(record->command, QStandardPaths::findExecutable(u"sleep"_s) + u" 60"_s);
    // This launcher holds the lock: its own record is no obstacle to it.
    EXPECT_EQ(LockProgramFolder().kind, Kind::Locked);

    UnlockProgramFolder();
    EXPECT_FALSE(QFile::exists(recordFile()));
    EXPECT_TRUE(lockIsFree());
    server.kill();
    server.waitForFinished(10000);
}

TEST_F(ProgramFolderLockTest, WhatCannotBeJudgedHereNamesItsFile)
{
    const QByteArray otherHostRecord = "pid=4321\nstart=99\nboot=b\nhost=elsewhere\ncommand=java -jar start.jar\n";
    // A record of this machine naming an id that no process has.
    const ServerRecord gone{0x3fffffff, 1, MachineBootId(), MachineHostName(), u"java"_s};
    const struct {
        const char* name;
        const char* file; // the file put in place, a folder for an empty content
        QByteArray content;
        Kind kind;
        QString named;
        QString host;
    } cases[] = {
        {"lock of another machine", "server.lock", "4321\nlauncher\nelsewhere\n", Kind::OtherHost, lockFile(),
         u"elsewhere"_s},
        {"lock of no known form", "server.lock", "garbage", Kind::Unreadable, lockFile(), {}},
        {"empty lock", "server.lock", "\n", Kind::Unreadable, lockFile(), {}},
        {"folder in the lock's place", "server.lock", {}, Kind::Failed, {}, {}},
        {"record of another machine", "server.pid", otherHostRecord, Kind::OtherHost, recordFile(), u"elsewhere"_s},
        {"record of no known form", "server.pid", "pid=oops\n", Kind::Unreadable, recordFile(), {}},
        {"folder in the record's place", "server.pid", {}, Kind::Unreadable, recordFile(), {}},
        {"record of a process that is gone", "server.pid", ServerRecordText(gone), Kind::Locked, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        if (c.content.isEmpty())
            ASSERT_TRUE(QDir().mkpath(path));
        else
            ASSERT_TRUE(WriteTestFile(path, c.content));
        const FolderLockResult result = LockProgramFolder();
        EXPECT_EQ(result.kind, c.kind);
        EXPECT_EQ(result.file, c.named);
        EXPECT_EQ(result.host, c.host);
        // Held only when taken; a refusal leaves the lock to whoever comes next.
        const bool inTheLocksPlace = QString::fromLatin1(c.file) == u"server.lock"_s;
        EXPECT_EQ(lockIsFree(), c.kind != Kind::Locked && !inTheLocksPlace);
        UnlockProgramFolder();
        // Nothing but the lock itself was removed.
        EXPECT_TRUE(QFileInfo::exists(path));
        QFile::remove(path);
        QDir(path).removeRecursively();
    }
}

} // namespace
