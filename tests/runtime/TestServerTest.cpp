// The test server that the end-to-end tests start as the Minecraft server: it must
// print what the launcher looks for, answer commands and stop like a real server.

#include "runtime/QtPrinters.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Runs the server jar as a child process and checks what it prints, how it takes input and how it
// exits. A ServerRun starts one process in a temporary folder, gathers its output in one growing
// buffer and kills it at the end if it still runs. The tests choose special behaviour through
// -Dtest options. Where an answer must be new, they note the buffer's size before sending and
// search from there. Each wait is bounded by this limit, so a hung server fails a test instead of
// blocking the run.
constexpr int kTimeoutMs = 20000;

const QByteArray kEulaRefused
    = "You need to agree to the EULA in order to run the server. Go to eula.txt for more info.";
// Left open at the bracket because the start-up time follows it. The tests take this text as the
// sign that the server is online.
const QByteArray kDone = "Done (";

// The eula.txt the launcher writes once the user has agreed.
const QByteArray kAcceptedEula
    = "#By changing the setting below to TRUE you are indicating your agreement to our EULA "
      "(https://account.mojang.com/documents/minecraft_eula).\r\n"
      "#You also agree that tacos are tasty, and the best food in the world.\r\n"
      "eula=true";

// One run of the test server in a folder of its own, stdout and stderr merged.
class ServerRun {
public:
    // eula: the content of eula.txt, none for no file.
    explicit ServerRun(const QStringList& options = {}, const std::optional<QByteArray>& eula = kAcceptedEula)
    {
        // Has to be in place before the process starts, as the server checks it during start-up. A
        // missing file and a refusing one are separate cases with different output.
        if (eula)
            writeFileBytes(folder.filePath(u"eula.txt"_s), *eula);
        // The server looks for eula.txt in its working directory, so runs in separate folders
        // cannot affect each other.
        process.setWorkingDirectory(folder.path());
        process.setProcessChannelMode(QProcess::MergedChannels);
        // The JVM takes -D options only in front of -jar; whatever follows the jar, such as nogui,
        // goes to the program as an argument.
        process.start(QStandardPaths::findExecutable(u"java"_s),
                      options + QStringList{u"-jar"_s, QStringLiteral(TEST_SERVER_JAR), u"nogui"_s});
    }

    // A failed ASSERT leaves the test early with the server still running, so it is ended here.
    // The wait lets the process be gone before its folder is deleted.
    ~ServerRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(kTimeoutMs);
        }
    }

    // Reads until the output holds text after position `from`; false at the
    // deadline or when the server has ended without printing it.
    bool waitFor(const QByteArray& text, qsizetype from = 0)
    {
        // One deadline covers the whole call, however many reads it takes.
        const QDeadlineTimer deadline(kTimeoutMs);
        for (;;) {
            // Output is taken and searched before the state is looked at, so text printed just
            // before the exit is still found. The search runs over the whole buffer from the given
            // position, so a text split between two reads matches too.
            output += process.readAll();
            if (output.indexOf(text, from) >= 0)
                return true;
            if (process.state() == QProcess::NotRunning || deadline.hasExpired())
                return false;
            // The deadline can pass between the check above and this line, hence at least one
            // millisecond. The result is not needed, as the next pass looks at output, state and
            // deadline again.
            process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        }
    }

    // Waits for the end of the process; true when it ended normally with the code.
    bool endsWith(int exitCode)
    {
        // The state is asked first because waitForFinished also returns false for a process that
        // has already ended, which would look like a timeout.
        if (process.state() != QProcess::NotRunning && !process.waitForFinished(kTimeoutMs))
            return false;
        output += process.readAll();
        // The exit code means something only after a normal exit, so a crash or a kill gives false
        // whatever the code.
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == exitCode;
    }

    void send(const QByteArray& bytes)
    {
        process.write(bytes);
        // No event loop runs in these tests and write only fills a buffer; this wait passes the
        // bytes on to the server.
        process.waitForBytesWritten(kTimeoutMs);
    }

    // Declared before process and so destroyed after it: the directory must outlive the server
    // that works in it.
    QTemporaryDir folder;
    QProcess process;
    // Everything read since the start. It is only appended to, so a position noted earlier stays
    // valid.
    QByteArray output;
};

class TestServer : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so a missing java or jar is
    // reported as such and not as a timeout.
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(u"java"_s).isEmpty()) << "java is not on the search path";
        ASSERT_TRUE(QFile::exists(QStringLiteral(TEST_SERVER_JAR)));
    }
};

TEST_F(TestServer, RefusesToRunWithoutTheEula)
{
    ServerRun run({}, std::nullopt);
    ASSERT_TRUE(run.waitFor(kEulaRefused)) << run.output.constData();
    EXPECT_TRUE(run.endsWith(0)) << run.output.constData();
    EXPECT_TRUE(run.output.contains("[main/WARN]: Failed to load eula.txt"));
    EXPECT_FALSE(run.output.contains(kDone));

    // Like the real server it leaves a refusing eula.txt behind; such a file is
    // refused too, without the load warning.
    QFile eula(run.folder.filePath(u"eula.txt"_s));
    ASSERT_TRUE(eula.open(QIODevice::ReadOnly));
    EXPECT_TRUE(eula.readAll().endsWith("eula=false\n"));
    ServerRun again({}, QByteArray("#edited by hand\r\neula=false"));
    ASSERT_TRUE(again.waitFor(kEulaRefused)) << again.output.constData();
    EXPECT_TRUE(again.endsWith(0));
    EXPECT_FALSE(again.output.contains(kDone));
    EXPECT_FALSE(again.output.contains("Failed to load eula.txt"));
}

TEST_F(TestServer, GoesOnlineAnswersCommandsAndStops)
{
    ServerRun run;
    ASSERT_TRUE(run.waitFor("]: Done (1.234s)! For help, type \"help\"\n")) << run.output.constData();
    EXPECT_TRUE(run.output.contains("[Server thread/INFO]: Starting minecraft server version 1.20.1\n"));
    // Both texts are known to be present at this point. That matters, as indexOf gives -1 for a
    // missing text, which would count as the smaller position.
    EXPECT_LT(run.output.indexOf("Starting minecraft server version"), run.output.indexOf(kDone));

    qsizetype from = run.output.size();
    run.send("help\r\n");
    EXPECT_TRUE(run.waitFor("]: /stop\n", from)) << run.output.constData();

    from = run.output.size();
    // Sent with a bare \n where the other commands use \r\n; both line ends must work.
    run.send("list\n");
    EXPECT_TRUE(run.waitFor("]: There are 0 of a max of 20 players online: \n", from)) << run.output.constData();

    from = run.output.size();
    run.send("say 你好\r\n");
    EXPECT_TRUE(run.waitFor("]: [Server] 你好\n", from)) << run.output.constData();

    from = run.output.size();
    run.send("nonsense 1\r\n");
    EXPECT_TRUE(run.waitFor("]: Unknown or incomplete command, see below for error\n", from))
        << run.output.constData();

    from = run.output.size();
    run.send("stop\r\n");
    EXPECT_TRUE(run.endsWith(0)) << run.output.constData();
    // endsWith has read the remaining output, so this holds all that was printed after the stop
    // command. The order of the lines is not checked.
    const QByteArray end = run.output.mid(from);
    for (const char* line : {"Stopping the server", "Stopping server", "Saving players", "Saving worlds",
                             "Saving chunks for level"}) {
        EXPECT_TRUE(end.contains(line)) << line;
    }
}

TEST_F(TestServer, EchoesTheExactBytesOfEachLine)
{
    ServerRun run({u"-Dtest.echo=true"_s});
    ASSERT_TRUE(run.waitFor(kDone)) << run.output.constData();
    struct Case {
        QByteArray sent;
        QByteArray echo;
    };
    // The echo shows the bytes as they arrived, line end included: "list\n" is 6c 69 73 74 0a. The
    // GBK bytes are not valid UTF-8, so they would not come back unchanged if the server decoded
    // the line before echoing it.
    const Case cases[] = {
        {QStringLiteral("你好\r\n").toUtf8(), "ECHO-HEX: e4bda0e5a5bd0d0a\n"},
        {QByteArray::fromHex("c4e3bac3") + "\r\n", "ECHO-HEX: c4e3bac30d0a\n"}, // 你好 in GBK
        {"list\n", "ECHO-HEX: 6c6973740a\n"},
        {"\r\n", "ECHO-HEX: 0d0a\n"},
    };
    for (const Case& c : cases) {
        const qsizetype from = run.output.size();
        run.send(c.sent);
        EXPECT_TRUE(run.waitFor(c.echo, from)) << c.echo.constData() << run.output.constData();
    }
}

TEST_F(TestServer, ReportsATakenPort)
{
    ServerRun run({u"-Dtest.port=taken"_s});
    ASSERT_TRUE(run.waitFor("Perhaps a server is already running on that port?")) << run.output.constData();
    EXPECT_TRUE(run.endsWith(1)) << run.output.constData();
    EXPECT_TRUE(run.output.contains("**** FAILED TO BIND TO PORT!"));
    EXPECT_LT(run.output.indexOf("Starting minecraft server version 1.20.1"),
              run.output.indexOf("FAILED TO BIND"));
    EXPECT_FALSE(run.output.contains(kDone));
}

TEST_F(TestServer, CrashesAfterGoingOnline)
{
    ServerRun run({u"-Dtest.crash=true"_s, u"-Dtest.crashDelayMs=50"_s});
    ASSERT_TRUE(run.waitFor(kDone)) << run.output.constData();
    // Searched from the start of the output, since the crash may have come in with the same read
    // as Done.
    EXPECT_TRUE(run.waitFor("[Server thread/ERROR]: Encountered an unexpected exception")) << run.output.constData();
    EXPECT_TRUE(run.endsWith(1)) << run.output.constData();
}

TEST_F(TestServer, CrashesOnlyOnceWithAMarkerFile)
{
    // A folder apart from the runs' own: each ServerRun gets a new one, and both runs must see the
    // same marker.
    QTemporaryDir markers;
    ASSERT_TRUE(markers.isValid());
    const QString marker = markers.filePath(u"crashed"_s);
    const QStringList options{u"-Dtest.crashOnce="_s + marker, u"-Dtest.crashDelayMs=0"_s};

    ServerRun first(options);
    EXPECT_TRUE(first.waitFor("Encountered an unexpected exception")) << first.output.constData();
    EXPECT_TRUE(first.endsWith(1));
    EXPECT_TRUE(QFile::exists(marker));

    // The second run stays up: a crash due at once would come before the answer
    // to a command and before the stop.
    ServerRun second(options);
    ASSERT_TRUE(second.waitFor(kDone)) << second.output.constData();
    second.send("say still here\n");
    EXPECT_TRUE(second.waitFor("[Server] still here\n")) << second.output.constData();
    second.send("stop\n");
    EXPECT_TRUE(second.endsWith(0)) << second.output.constData();
    EXPECT_FALSE(second.output.contains("Encountered an unexpected exception"));
}

TEST_F(TestServer, PlayerLinesMatchTheLaunchersPatterns)
{
    ServerRun run({u"-Dtest.players=Steve,Alex"_s, u"-Dtest.leave=Steve"_s});
    // The leave line is the last one the patterns below need, so the text is taken only after it.
    ASSERT_TRUE(run.waitFor("Steve left the game\n")) << run.output.constData();
    const QString text = QString::fromUtf8(run.output);

    const auto options = QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption;
    // Group 1 is the player's name, group 2 what stands between the slash and the closing bracket.
    // A dot does not match a line end, so a match stays within one line.
    const QRegularExpression login(uR"(]: (.+?)\[/(.+?)\] logged in with entity id .+? at \(.+?\))"_s, options);
    const QRegularExpression leave(u"]: (.+?) left the game"_s, options);
    const QRegularExpression lost(u"]: (.+?) lost connection"_s, options);
    QStringList logins;
    for (auto it = login.globalMatch(text); it.hasNext();)
        logins << it.next().captured(1);
    EXPECT_EQ(logins, (QStringList{u"Steve"_s, u"Alex"_s}));
    EXPECT_EQ(leave.match(text).captured(1), u"Steve"_s);
    EXPECT_EQ(lost.match(text).captured(1), u"Steve"_s);

    const qsizetype from = run.output.size();
    run.send("list\r\n");
    // Two players joined and Steve left, so one remains, and the list must name only Alex.
    EXPECT_TRUE(run.waitFor("]: There are 1 of a max of 20 players online: Alex\n", from)) << run.output.constData();
}

TEST_F(TestServer, FloodsAndKeepsRunning)
{
    constexpr int kLines = 5000;
    ServerRun run({u"-Dtest.flood="_s + QString::number(kLines)});
    ASSERT_TRUE(run.waitFor(kDone)) << run.output.constData();
    const qsizetype start = run.output.indexOf(kDone);
    // This wait also keeps emptying the pipe; a server whose output is not read would block once
    // the pipe is full.
    ASSERT_TRUE(run.waitFor("]: FLOOD-END\n"));
    const QByteArray flood = run.output.mid(start);
    // Counting starts at Done, which leaves out the start-up lines. The Done line and the end mark
    // come on top of the 5000, hence more than kLines.
    EXPECT_GT(flood.count('\n'), kLines);
    EXPECT_TRUE(flood.contains("[Server thread/WARN]: Can't keep up!"));
    EXPECT_TRUE(flood.contains(QStringLiteral("<Alex> 你好，世界").toUtf8()));
    EXPECT_EQ(run.process.state(), QProcess::Running);
    run.send("stop\n");
    EXPECT_TRUE(run.endsWith(0));
}

TEST_F(TestServer, DelaysOrNeverFinishesStartUp)
{
    QElapsedTimer clock;
    clock.start();
    ServerRun delayed({u"-Dtest.startDelayMs=400"_s});
    ASSERT_TRUE(delayed.waitFor(kDone)) << delayed.output.constData();
    // Only a lower bound can be checked: the clock started before the process, so the JVM's own
    // start is included.
    EXPECT_GE(clock.elapsed(), 400);

    // A server stuck while loading never prints Done and ignores commands; it ends
    // only with its input.
    ServerRun stuck({u"-Dtest.noDone=true"_s, u"-Dtest.echo=true"_s});
    ASSERT_TRUE(stuck.waitFor("Preparing spawn area")) << stuck.output.constData();
    stuck.send("help\n");
    // The echo, "help\n" in hex, proves that the line was read. Only then does the missing "/help"
    // below show that the command was ignored and not merely still on its way.
    ASSERT_TRUE(stuck.waitFor("ECHO-HEX: 68656c700a\n")) << stuck.output.constData();
    stuck.process.closeWriteChannel();
    EXPECT_TRUE(stuck.endsWith(0)) << stuck.output.constData();
    EXPECT_FALSE(stuck.output.contains(kDone));
    EXPECT_FALSE(stuck.output.contains("/help"));
}

// The end of its input stops the server, unless it is told to run on without
// its console, as a real one does when its launcher is gone.
TEST_F(TestServer, StopsAtTheEndOfItsInputUnlessToldToRunOn)
{
    ServerRun stops;
    ASSERT_TRUE(stops.waitFor(kDone)) << stops.output.constData();
    stops.process.closeWriteChannel();
    // The end of input leads to an ordinary stop with code 0, not to a crash.
    EXPECT_TRUE(stops.endsWith(0)) << stops.output.constData();
    EXPECT_TRUE(stops.output.contains("Stopping server"));

    ServerRun runsOn({u"-Dtest.keepRunningWithoutInput=true"_s});
    ASSERT_TRUE(runsOn.waitFor(kDone)) << runsOn.output.constData();
    const qsizetype from = runsOn.output.size();
    runsOn.process.closeWriteChannel();
    // Waiting for this line makes sure the server has noticed the end of its input; without it the
    // state check could pass too early.
    ASSERT_TRUE(runsOn.waitFor("Console input has ended, the server runs on", from)) << runsOn.output.constData();
    // With its input closed, this run can no longer be sent a stop; the destructor of ServerRun
    // kills it.
    EXPECT_EQ(runsOn.process.state(), QProcess::Running);
    EXPECT_FALSE(runsOn.output.contains("Stopping"));
}

} // namespace
