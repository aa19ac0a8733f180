// The run carried on by its controller with no window at all: starts from the
// launch profile in a program folder of the test's own, crash restarts,
// restarts, the refusals it tells, and giving up on a server that keeps
// crashing. The server is the real test server run by real java.
#include "runtime/RunController.h"

#include "core/ProgramFolder.h"
#include "runtime/LaunchProfile.h"
#include "runtime/ProgramFolderLock.h"
#include "runtime/ServerProcess.h"
#include "runtime/ServerRun.h"
#include "runtime/support/OrphanedServer.h"
#include "runtime/support/TestServerFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDeadlineMs = 20000;

class RunControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(UseTestServerFolder(dir.path()));
        const QString java = QStandardPaths::findExecutable(u"java"_s);
        ASSERT_FALSE(java.isEmpty());
        // The Java list's entry of a found Java, the default core, no memory options.
        LaunchInputs inputs;
        inputs.javaEntry = java;
        inputs.maxMemory = u"0"_s;
        inputs.minMemory = u"0"_s;
        inputs.memoryUnit = u"M"_s;
        profile.setInputs(inputs);
        QObject::connect(&run, &ServerRun::wentOnline, [this] { ++runsOnline; });
        QObject::connect(&run, &ServerRun::linesRead, [this](const QStringList& read) { lines += read; });
    }

    void TearDown() override
    {
        // Killed, the server is not started again.
        if (run.processRunning()) {
            run.forceStop();
            EXPECT_TRUE(waitFor([&] { return !run.processRunning(); }));
        }
        EXPECT_TRUE(waitFor([&] { return !run.active(); }));
        UnlockProgramFolder();
        testing::setProgramFolder(QString());
    }

    void setExtraParameters(const QString& text)
    {
        profile.changeInputs([&](LaunchInputs& in) { in.extraParameters = text; });
    }
    bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, kDeadlineMs); }

    QString lockFile() const { return dir.filePath(u"server.lock"_s); }
    // Whether another launcher could take the program folder's lock now.
    bool lockIsFree() const
    {
        QLockFile other(lockFile());
        return other.tryLock(0);
    }
    std::optional<ServerRecord> record() const
    {
        QFile f(ServerRecordFile());
        return f.open(QIODevice::ReadOnly) ? ParseServerRecord(f.readAll()) : std::nullopt;
    }

    QTemporaryDir dir;
    LaunchProfile profile;
    ServerRun run;
    RunController controller{run, profile};
    int runsOnline = 0;
    QStringList lines;
};

TEST_F(RunControllerTest, CrashRestartsWithNoWindow)
{
    const QString marker = ServerFolder() + u"crashed-once"_s;
    setExtraParameters(u"-Dtest.crash=true -Dtest.crashOnce="_s + marker);
    QSignalSpy ended(&controller, &RunController::runEnded);
    QSignalSpy settled(&controller, &RunController::runSettled);
    run.setCrashRestart(true);
    ASSERT_TRUE(controller.start());
    ASSERT_TRUE(waitFor([&] { return runsOnline == 2; })) << lines.join(u"\n"_s).toStdString();
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_EQ(run.crashRestartCount(), 1);
    EXPECT_TRUE(run.crashRestart());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(settled.count(), 0);
    // The new run holds the program folder, and is the server recorded there.
    EXPECT_FALSE(lockIsFree());
    ASSERT_TRUE(waitFor([&] { return record().has_value(); }));
    EXPECT_EQ(record()->pid, run.process().GetChildProcessId());

    controller.stop();
    ASSERT_TRUE(waitFor([&] { return settled.count() == 1; }));
    EXPECT_EQ(ended.count(), 2);
    EXPECT_EQ(run.phase(), ServerRun::Phase::Idle);
    EXPECT_FALSE(run.crashRestart());
    EXPECT_TRUE(lockIsFree());
    EXPECT_FALSE(record().has_value());
}

// The new run of a restart is started from the profile as it is then, and the
// restart is over once that run is up.
TEST_F(RunControllerTest, RestartsWithTheProfileAsItIsNow)
{
    run.setCrashRestart(true);
    ASSERT_TRUE(controller.start());
    ASSERT_TRUE(waitFor([&] { return run.online(); })) << lines.join(u"\n"_s).toStdString();
    const qint64 oldPid = run.process().GetChildProcessId();

    setExtraParameters(u"-Dtest.restarted=yes"_s);
    ASSERT_TRUE(controller.restart());
    EXPECT_EQ(run.phase(), ServerRun::Phase::Restarting);
    ASSERT_TRUE(waitFor([&] { return runsOnline == 2; })) << lines.join(u"\n"_s).toStdString();
    EXPECT_EQ(run.phase(), ServerRun::Phase::Online);
    EXPECT_FALSE(run.restartUnderWay());
    EXPECT_TRUE(run.crashRestart());
    EXPECT_NE(run.process().GetChildProcessId(), oldPid);
    ASSERT_TRUE(waitFor([&] { return record().has_value(); }));
    EXPECT_TRUE(record()->command.contains(u"-Dtest.restarted=yes -jar start.jar nogui"_s))
        << record()->command.toStdString();
}

TEST_F(RunControllerTest, CommandsGoOutInTheProfilesEncoding)
{
    setExtraParameters(u"-Dtest.echo=true"_s);
    ASSERT_TRUE(controller.start());
    ASSERT_TRUE(waitFor([&] { return run.online(); })) << lines.join(u"\n"_s).toStdString();
    controller.sendCommand(u"你好"_s);
    EXPECT_TRUE(waitFor([&] { return !lines.filter(u"ECHO-HEX: e4bda0e5a5bd0d0a"_s).isEmpty(); }));
    profile.setGbkCommands(true);
    controller.sendCommand(u"你好"_s);
    EXPECT_TRUE(waitFor([&] { return !lines.filter(u"ECHO-HEX: c4e3bac30d0a"_s).isEmpty(); }))
        << lines.join(u"\n"_s).toStdString();
}

// A start that is refused is told with its reason and starts nothing; the
// folder's lock stays with whoever has it.
TEST_F(RunControllerTest, RefusedStartsSayWhy)
{
    const struct {
        const char* name;
        QString extra;
        QByteArray lockContent; // written over server.lock when not empty
        bool lockHeldHere;      // another launcher of this machine holds the lock
        QString why;
    } cases[] = {
        {"an unpaired quote", u"-Dname=\"my server"_s, {}, false, u"额外启动参数中的引号没有成对出现,请检查后重试"_s},
        {"another launcher runs a server here", {}, {}, true, u"另一个启动器正在运行此文件夹中的服务器,无法同时开启"_s},
        {"a lock of another machine",
         {},
         "4321\nlauncher\nelsewhere\n",
         false,
         u"锁文件 "_s + QDir::toNativeSeparators(lockFile())
             + u" 由另一台电脑 \"elsewhere\" 上的启动器留下,无法从这里确认那里的服务器是否已停止。"
               u"请确认它已停止后删除该文件,再开启服务器"_s},
    };
    QSignalSpy refused(&controller, &RunController::startRefused);
    QSignalSpy phases(&run, &ServerRun::phaseChanged);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        refused.clear();
        setExtraParameters(c.extra);
        QLockFile other(lockFile());
        if (c.lockHeldHere) {
            ASSERT_TRUE(other.tryLock(0));
        }
        if (!c.lockContent.isEmpty()) {
            ASSERT_TRUE(WriteTestFile(lockFile(), c.lockContent));
        }

        EXPECT_FALSE(controller.start());
        ASSERT_EQ(refused.count(), 1);
        EXPECT_EQ(refused.first().first().toString(), c.why);
        EXPECT_FALSE(run.active());
        EXPECT_FALSE(run.processRunning());
        EXPECT_TRUE(phases.isEmpty());
        if (c.lockHeldHere) {
            EXPECT_TRUE(other.isLocked());
        }
        if (!c.lockContent.isEmpty()) {
            QFile lock(lockFile());
            ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
            EXPECT_EQ(lock.readAll(), c.lockContent);
            lock.close();
            QFile::remove(lockFile());
        }
    }

    // With nothing in its way the start goes on.
    refused.clear();
    setExtraParameters({});
    ASSERT_TRUE(controller.start());
    ASSERT_TRUE(waitFor([&] { return run.online(); })) << lines.join(u"\n"_s).toStdString();
    EXPECT_EQ(refused.count(), 0);
}

TEST_F(RunControllerTest, AServerLeftRunningHereIsNamedAndNotJoined)
{
    OrphanedServer orphan(dir.path());
    ASSERT_TRUE(orphan.server);
    ASSERT_TRUE(orphan.running());
    QSignalSpy left(&controller, &RunController::serverLeftRunning);
    QSignalSpy refused(&controller, &RunController::startRefused);
    EXPECT_FALSE(controller.start());
    ASSERT_EQ(left.count(), 1);
    EXPECT_EQ(left.first().first().value<ServerRecord>().pid, orphan.server->pid);
    EXPECT_EQ(refused.count(), 0);
    EXPECT_FALSE(run.active());
    EXPECT_TRUE(orphan.running());
}

TEST_F(RunControllerTest, ARestartWhileTheServerIsNotUpIsRefused)
{
    QSignalSpy refused(&controller, &RunController::restartRefused);
    EXPECT_FALSE(controller.restart());
    setExtraParameters(u"-Dtest.noDone=true"_s);
    ASSERT_TRUE(controller.start());
    EXPECT_FALSE(controller.restart());
    ASSERT_EQ(refused.count(), 2);
    EXPECT_EQ(refused.last().first().toString(), u"服务器不在运行或未完全开启,无法进行重启"_s);
    EXPECT_EQ(run.phase(), ServerRun::Phase::Starting);
    EXPECT_TRUE(run.processRunning());
}

TEST_F(RunControllerTest, AServerThatKeepsCrashingSoonAfterStartingIsGivenUp)
{
    // Crashes 200 ms after every "Done (".
    setExtraParameters(u"-Dtest.crash=true"_s);
    QSignalSpy givenUp(&controller, &RunController::crashRestartGivenUp);
    QSignalSpy settled(&controller, &RunController::runSettled);
    run.setCrashRestart(true);
    ASSERT_TRUE(controller.start());
    ASSERT_TRUE(waitFor([&] { return givenUp.count() == 1; })) << runsOnline << lines.join(u"\n"_s).toStdString();
    EXPECT_EQ(givenUp.first().first().toString(),
              u"服务器连续3次在开启后60秒内崩溃,已关闭崩溃重启,请检查服务端后再开启"_s);
    // The first two crashes were restarted, the third was not.
    EXPECT_EQ(runsOnline, 3);
    EXPECT_EQ(settled.count(), 1);
    EXPECT_FALSE(run.crashRestart());
    EXPECT_FALSE(run.processRunning());
    EXPECT_EQ(run.phase(), ServerRun::Phase::Idle);
    EXPECT_TRUE(lockIsFree());
}

// A force stop is asked about one run: once that run has ended and a crash
// restart has brought up another, the answer does not end the new one.
TEST_F(RunControllerTest, AForceStopEndsOnlyTheRunItWasAskedFor)
{
    const QString marker = ServerFolder() + u"crashed-once"_s;
    setExtraParameters(u"-Dtest.crash=true -Dtest.crashOnce="_s + marker);
    run.setCrashRestart(true);
    ASSERT_TRUE(controller.start());
    const quint64 first = run.runNumber();
    ASSERT_TRUE(waitFor([&] { return runsOnline == 2; })) << lines.join(u"\n"_s).toStdString();

    EXPECT_FALSE(controller.forceStop(first));
    EXPECT_TRUE(run.processRunning());
    EXPECT_TRUE(run.crashRestart());

    EXPECT_TRUE(controller.forceStop(run.runNumber()));
    ASSERT_TRUE(waitFor([&] { return !run.active(); }));
    EXPECT_FALSE(run.crashRestart());
    EXPECT_EQ(runsOnline, 2);
}

// A start asked for while a run is still active (the EULA was accepted while
// the server that asked for it was exiting) follows that run's end; should
// that run come up after all, it is dropped: one server comes up, and stays
// down once it is stopped.
TEST_F(RunControllerTest, AStartAskedForWhileARunIsActiveBringsUpOneServer)
{
    ASSERT_TRUE(QFile::remove(ServerFolder() + u"eula.txt"_s));
    QSignalSpy settled(&controller, &RunController::runSettled);
    ASSERT_TRUE(controller.start());
    controller.startWhenEnded();
    ASSERT_TRUE(WriteTestFile(ServerFolder() + u"eula.txt"_s, "eula=true\n"));
    ASSERT_TRUE(waitFor([&] { return run.online(); })) << lines.join(u"\n"_s).toStdString();
    EXPECT_EQ(runsOnline, 1);

    controller.stop();
    ASSERT_TRUE(waitFor([&] { return settled.count() == 1; })) << lines.join(u"\n"_s).toStdString();
    EXPECT_EQ(run.phase(), ServerRun::Phase::Idle);
    EXPECT_FALSE(run.processRunning());
    EXPECT_EQ(runsOnline, 1);
}

} // namespace
