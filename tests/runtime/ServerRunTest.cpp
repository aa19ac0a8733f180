// The owner of the server run driven with the real test server, as the
// window's handlers drive it, but with no window: its crash-restart setting
// through restarts and force stops, and its phases.
#include "runtime/ServerRun.h"

#include "runtime/ServerProcess.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDeadlineMs = 20000;

// When the user ends the server by force.
enum class ForceStop {
    Never,
    WhileTheOldRunStops,   // the server hangs in its shutdown
    BeforeTheNewRunIsUp,   // the new run never comes online by itself
};

struct RestartCase {
    const char* name;
    ForceStop forceStop;
    bool crashRestartAfter;
};

void PrintTo(const RestartCase& c, std::ostream* os)
{
    *os << c.name;
}

// A ServerRun in a server folder of its own, with the test server as its program.
class ServerRunDriver : public ::testing::Test {
protected:
    void SetUp() override
    {
        java = QStandardPaths::findExecutable(u"java"_s);
        ASSERT_FALSE(java.isEmpty());
        ASSERT_TRUE(folder.isValid());
        QFile eula(folder.filePath(u"eula.txt"_s));
        ASSERT_TRUE(eula.open(QIODevice::WriteOnly));
        eula.write("eula=true\n");
        // What the window's end handler does with the end of a run.
        QObject::connect(&run, &ServerRun::ended, [this] {
            ++ends;
            if (run.afterEnd() == ServerRun::AfterEnd::StartRestartedRun && !start(newRunOptions))
                run.finishRestart(false);
        });
        QObject::connect(&run, &ServerRun::phaseChanged, [this](ServerRun::Phase p) { phases.append(p); });
        QObject::connect(&run, &ServerRun::linesRead, [this](const QStringList& read) { lines += read; });
    }

    void TearDown() override
    {
        if (run.processRunning()) {
            run.process().KillProcess();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !run.processRunning(); }, kDeadlineMs));
        }
    }

    bool start(const QStringList& options)
    {
        return run.start(java, options + QStringList{u"-jar"_s, QStringLiteral(TEST_SERVER_JAR), u"nogui"_s},
                         folder.path());
    }
    bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, kDeadlineMs); }

    QString java;
    QTemporaryDir folder;
    ServerRun run;
    QStringList newRunOptions;
    QList<ServerRun::Phase> phases;
    QStringList lines;
    int ends = 0;
};

class ServerRunOwnerTest : public ServerRunDriver, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(ServerRunOwnerTest, CrashRestartThroughARestart)
{
    const RestartCase& c = GetParam();
    QStringList options;
    if (c.forceStop == ForceStop::WhileTheOldRunStops)
        options << u"-Dtest.hangOnStop=true"_s;
    if (c.forceStop == ForceStop::BeforeTheNewRunIsUp)
        newRunOptions << u"-Dtest.noDone=true"_s;

    run.setCrashRestart(true);
    ASSERT_TRUE(start(options));
    ASSERT_TRUE(waitFor([&] { return run.online(); }));
    EXPECT_EQ(run.phase(), ServerRun::Phase::Online);

    ASSERT_TRUE(run.beginRestart());
    EXPECT_EQ(run.phase(), ServerRun::Phase::Restarting);
    // Off for the restart's own stop, which is no crash.
    EXPECT_FALSE(run.crashRestart());
    run.writeLine("stop");

    if (c.forceStop == ForceStop::WhileTheOldRunStops) {
        // The server hangs in its shutdown.
        ASSERT_TRUE(waitFor([&] { return lines.filter(u"Stopping the server"_s).size() == 1; }));
        EXPECT_EQ(ends, 0);
        ASSERT_TRUE(run.forceStop());
    }
    ASSERT_TRUE(waitFor([&] { return ends == 1; }));
    EXPECT_EQ(run.restartStage(), ServerRun::RestartStage::WaitingForOnline);
    EXPECT_TRUE(run.active());

    if (c.forceStop == ForceStop::BeforeTheNewRunIsUp) {
        ASSERT_TRUE(run.forceStop());
        ASSERT_TRUE(waitFor([&] { return ends == 2; }));
        EXPECT_FALSE(run.restartUnderWay());
        EXPECT_EQ(run.phase(), ServerRun::Phase::Idle);
    } else {
        ASSERT_TRUE(waitFor([&] { return run.online(); }));
        // The restart timer's tick ends the restart once the new run is up.
        run.tickRestart();
        EXPECT_FALSE(run.restartUnderWay());
        EXPECT_EQ(run.phase(), ServerRun::Phase::Online);
    }
    EXPECT_EQ(run.crashRestart(), c.crashRestartAfter);
    EXPECT_EQ(run.crashRestartCount(), 0);
    EXPECT_FALSE(phases.contains(ServerRun::Phase::Stopping));
}

INSTANTIATE_TEST_SUITE_P(
    , ServerRunOwnerTest,
    ::testing::Values(RestartCase{"SurvivesARestart", ForceStop::Never, true},
                      RestartCase{"OffAfterAForceStopOfTheOldRun", ForceStop::WhileTheOldRunStops, false},
                      RestartCase{"OffAfterAForceStopOfTheNewRun", ForceStop::BeforeTheNewRunIsUp, false}),
    [](const auto& info) { return std::string(info.param.name); });

class ServerRunEndTest : public ServerRunDriver {};

// A stop the user asks for, and a force stop without a restart, switch crash
// restart off; a stop the server decides itself (here: typed "stop" as any
// other command) is restarted like a crash.
TEST_F(ServerRunEndTest, OnlyTheUsersStopsSwitchCrashRestartOff)
{
    struct Case {
        const char* name;
        std::function<void()> end;
        ServerRun::AfterEnd after;
        bool crashRestartAfter;
    };
    std::optional<ServerRun::AfterEnd> decided;
    QObject::disconnect(&run, &ServerRun::ended, nullptr, nullptr);
    QObject::connect(&run, &ServerRun::ended, [&] { decided = run.afterEnd(); });
    const Case cases[] = {
        {"StopAskedFor", [&] { run.prepareStop(); run.writeLine("stop"); }, ServerRun::AfterEnd::Nothing, false},
        {"ForceStop", [&] { ASSERT_TRUE(run.forceStop()); }, ServerRun::AfterEnd::Nothing, false},
        {"ServerStopsOnItsOwn", [&] { run.writeLine("stop"); }, ServerRun::AfterEnd::CrashRestart, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        decided.reset();
        run.setCrashRestart(true);
        ASSERT_TRUE(start({}));
        ASSERT_TRUE(waitFor([&] { return run.online(); }));
        c.end();
        ASSERT_TRUE(waitFor([&] { return decided.has_value(); }));
        EXPECT_EQ(*decided, c.after);
        EXPECT_EQ(run.crashRestart(), c.crashRestartAfter);
        EXPECT_EQ(run.phase(), ServerRun::Phase::Idle);
        EXPECT_FALSE(run.processRunning());
    }
    EXPECT_EQ(run.crashRestartCount(), 1);
}

// A stop asked for while the new run of a restart is coming up is the user's
// own end of it: once the restart is over, crash restart is not back for it.
TEST_F(ServerRunEndTest, AStopAskedForDuringARestartIsNoCrash)
{
    run.setCrashRestart(true);
    ASSERT_TRUE(start({}));
    ASSERT_TRUE(waitFor([&] { return run.online(); }));
    ASSERT_TRUE(run.beginRestart());
    run.writeLine("stop");
    ASSERT_TRUE(waitFor([&] { return ends == 1; }));
    ASSERT_EQ(run.phase(), ServerRun::Phase::Restarting);
    ASSERT_FALSE(run.online());

    run.prepareStop();
    ASSERT_TRUE(waitFor([&] { return run.online(); }));
    run.tickRestart();
    EXPECT_FALSE(run.restartUnderWay());
    EXPECT_FALSE(run.crashRestart());

    std::optional<ServerRun::AfterEnd> decided;
    QObject::disconnect(&run, &ServerRun::ended, nullptr, nullptr);
    QObject::connect(&run, &ServerRun::ended, [&] { decided = run.afterEnd(); });
    run.writeLine("stop");
    ASSERT_TRUE(waitFor([&] { return decided.has_value(); }));
    EXPECT_EQ(*decided, ServerRun::AfterEnd::Nothing);
    EXPECT_EQ(run.crashRestartCount(), 0);
}

} // namespace
