// The record of a launcher's server process and what a later launcher makes
// of it: tables against a machine of the test's own, then real processes.
#include "runtime/ServerRecord.h"

#include "runtime/QtPrinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMap>
#include <QProcess>

using namespace Qt::StringLiterals;

// Found beside the type, for readable failures.
static void PrintTo(const ServerRecord& r, std::ostream* os)
{
    *os << "{pid " << r.pid << ", start " << r.startTicks << ", boot " << r.bootId.toStdString() << ", host "
        << r.host.toStdString() << ", command " << r.command.toStdString() << '}';
}

namespace {

// Host and boot equal the defaults of FakeMachine::machine(), and the tables below repeat this id
// and start time, so a change here must be made there as well.
const ServerRecord kServer{4321, 987654, u"boot-1"_s, u"vm"_s, u"java -jar start.jar nogui"_s};

TEST(ServerRecordText, ReadsBackWhatWasWritten)
{
    // The exact bytes are checked, with key order and line ends, because a round trip alone would
    // still pass if writer and reader changed together.
    EXPECT_EQ(ServerRecordText(kServer),
              "pid=4321\nstart=987654\nboot=boot-1\nhost=vm\ncommand=java -jar start.jar nogui\n");
    EXPECT_EQ(ParseServerRecord(ServerRecordText(kServer)), kServer);
    // A command line holding line ends or "=" stays one value.
    ServerRecord odd = kServer;
    // Each line end must come back as one space, or "-jar" would begin a line of its own in the
    // record. The "=" in "-Da=b" stays, so only the first "=" of a line parts key from value.
    odd.command = u"java -Da=b\n-jar\r\"服务端.jar\""_s;
    ServerRecord flat = odd;
    flat.command = u"java -Da=b -jar \"服务端.jar\""_s;
    EXPECT_EQ(ParseServerRecord(ServerRecordText(odd)), flat);
}

TEST(ParseServerRecord, NeedsTheProcessItsStartAndTheHost)
{
    // Process id, start and host are required, while boot and command may be absent and then read
    // as empty. The id must be above zero. The start must not be negative, so "-8" voids the
    // record instead of wrapping to a huge number.
    const struct {
        const char* name;
        QByteArray text;
        std::optional<ServerRecord> record;
    } cases[] = {
        {"CR LF lines, unknown keys, no boot or command", "pid=7\r\nstart=8\r\nhost=vm\r\nmore=1\r\n",
         ServerRecord{7, 8, {}, u"vm"_s, {}}},
        {"spaces around the numbers", "pid= 7 \nstart=8\nhost=vm", ServerRecord{7, 8, {}, u"vm"_s, {}}},
        {"no pid", "start=8\nhost=vm\n", std::nullopt},
        {"pid 0", "pid=0\nstart=8\nhost=vm\n", std::nullopt},
        {"negative pid", "pid=-3\nstart=8\nhost=vm\n", std::nullopt},
        {"pid not a number", "pid=x\nstart=8\nhost=vm\n", std::nullopt},
        {"no start", "pid=7\nhost=vm\n", std::nullopt},
        {"start not a number", "pid=7\nstart=-8\nhost=vm\n", std::nullopt},
        {"no host", "pid=7\nstart=8\n", std::nullopt},
        {"empty host", "pid=7\nstart=8\nhost=\n", std::nullopt},
        {"a lock file's text", "4321\nunit_tests\nvm\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseServerRecord(c.text), c.record) << c.name;
}

// A machine of the test's own: its processes by id, and the kills asked of it.
struct FakeMachine {
    // Keyed by process id, so one id stands for at most one process at a time, as on a real
    // machine.
    QMap<qint64, ProcessIdentity> processes;
    // False makes the machine refuse each kill; the process stays.
    bool killWorks = true;
    // False makes a kill report success while the process lives on, which tells a caller that
    // watches for the end from one that trusts the kill's answer.
    bool killEnds = true;
    QList<QPair<qint64, quint64>> kills;

    // The functions returned hold this object's address, so the FakeMachine must outlive the
    // ThisMachine made from it.
    ThisMachine machine(const QString& host = u"vm"_s, const QString& boot = u"boot-1"_s)
    {
        return {host, boot,
                [this](qint64 pid) -> std::optional<ProcessIdentity> {
                    // An unused id must give no value; value() alone would make up a default
                    // identity for it.
                    if (!processes.contains(pid))
                        return std::nullopt;
                    return processes.value(pid);
                },
                [this](qint64 pid, quint64 start) {
                    // Noted before the kill can be refused, so a refused attempt counts too: "the
                    // kill is refused" expects one.
                    kills.append({pid, start});
                    // The start time must match as well as the id, so a kill aimed at an earlier
                    // holder of the id does nothing.
                    if (!killWorks || processes.value(pid).startTicks != start)
                        return false;
                    if (killEnds)
                        processes.remove(pid);
                    return true;
                }};
    }
};

TEST(JudgeServerRecord, OnlyThatVeryProcessOnThisMachineIsTheServer)
{
    // Id and start must both match: 4321 started at 987655 is another process. A different boot
    // makes even a full match Gone, but a record with no boot skips that check. A different host
    // gives OtherHost whatever runs here, since ids of one machine say nothing of another's.
    const struct {
        const char* name;
        QList<ProcessIdentity> processes;
        QString host;
        QString boot;
        ServerRecord record;
        RecordedServer verdict;
    } cases[] = {
        {"it runs", {{4321, 987654, u"java"_s}}, u"vm"_s, u"boot-1"_s, kServer, RecordedServer::Runs},
        {"its id is unused", {}, u"vm"_s, u"boot-1"_s, kServer, RecordedServer::Gone},
        {"another process has its id",
         {{4321, 987655, u"bash"_s}},
         u"vm"_s,
         u"boot-1"_s,
         kServer,
         RecordedServer::Gone},
        {"the machine started anew", {{4321, 987654, u"java"_s}}, u"vm"_s, u"boot-2"_s, kServer, RecordedServer::Gone},
        {"a record without the machine's start",
         {{4321, 987654, u"java"_s}},
         u"vm"_s,
         u"boot-2"_s,
         ServerRecord{4321, 987654, {}, u"vm"_s, {}},
         RecordedServer::Runs},
        {"another machine", {{4321, 987654, u"java"_s}}, u"other"_s, u"boot-1"_s, kServer, RecordedServer::OtherHost},
        {"another machine, whatever runs here", {}, u"other"_s, u"boot-1"_s, kServer, RecordedServer::OtherHost},
    };
    for (const auto& c : cases) {
        FakeMachine fake;
        for (const ProcessIdentity& p : c.processes)
            fake.processes.insert(p.pid, p);
        EXPECT_EQ(JudgeServerRecord(c.record, fake.machine(c.host, c.boot)), c.verdict) << c.name;
        // Judging only looks; it must never kill, whatever the verdict.
        EXPECT_TRUE(fake.kills.isEmpty()) << c.name;
    }
}

TEST(ForceStopRecordedServer, KillsThatVeryProcessAndWaitsForItsEnd)
{
    const ProcessIdentity server{4321, 987654, u"java"_s};
    // Same id as the server but started at 111, so it stands for an id that was used again.
    const ProcessIdentity other{4321, 111, u"bash"_s};
    const struct {
        const char* name;
        std::optional<ProcessIdentity> running;
        QString host;
        bool killWorks;
        bool killEnds;
        ForceStopResult result;
        int kills;
    } cases[] = {
        {"killed", server, u"vm"_s, true, true, ForceStopResult::Stopped, 1},
        {"ended before", std::nullopt, u"vm"_s, true, true, ForceStopResult::AlreadyGone, 0},
        {"another process has its id", other, u"vm"_s, true, true, ForceStopResult::AlreadyGone, 0},
        {"the kill is refused", server, u"vm"_s, false, true, ForceStopResult::NotStopped, 1},
        {"it does not end", server, u"vm"_s, true, false, ForceStopResult::NotStopped, 1},
        {"on another machine", server, u"other"_s, true, true, ForceStopResult::NotStopped, 0},
    };
    for (const auto& c : cases) {
        FakeMachine fake;
        if (c.running)
            fake.processes.insert(c.running->pid, *c.running);
        fake.killWorks = c.killWorks;
        fake.killEnds = c.killEnds;
        EXPECT_EQ(ForceStopRecordedServer(kServer, fake.machine(c.host), 50), c.result) << c.name;
        // An ASSERT, because first() below needs a list that is not empty.
        ASSERT_EQ(fake.kills.size(), c.kills) << c.name;
        if (c.kills) {
            // The kill must carry the recorded start time along with the id, so that the machine
            // can refuse if the id has changed hands since it was looked up.
            EXPECT_EQ(fake.kills.first(), qMakePair(kServer.pid, kServer.startTicks)) << c.name;
        }
    }
}

// The machine as it is: a live process recorded as it runs is the server; the
// same id with another start time is not, and is not killed.
TEST(ForceStopRecordedServer, OnThisMachineLeavesAProcessThatOnlySharesTheId)
{
    // Runs long enough to outlast the checks. If an ASSERT leaves the test early, the destructor
    // of QProcess kills the child.
    QProcess child;
    child.start(u"sleep"_s, {u"60"_s});
    // processId() is 0 until the child has started, so this wait has to come before the lookup.
    ASSERT_TRUE(child.waitForStarted(10000));
    const ThisMachine here = RealMachine();
    EXPECT_FALSE(here.host.isEmpty());
    EXPECT_FALSE(here.bootId.isEmpty());
    const std::optional<ProcessIdentity> process = here.process(child.processId());
    ASSERT_TRUE(process);
    const ServerRecord record{process->pid, process->startTicks, here.bootId, here.host, process->command};
    EXPECT_EQ(JudgeServerRecord(record, here), RecordedServer::Runs);

    ServerRecord reused = record;
    // One tick off is enough to make it another process, though id, boot, host and command all
    // still match.
    reused.startTicks -= 1;
    EXPECT_EQ(JudgeServerRecord(reused, here), RecordedServer::Gone);
    EXPECT_EQ(ForceStopRecordedServer(reused, here, 1000), ForceStopResult::AlreadyGone);
    EXPECT_EQ(child.state(), QProcess::Running);
    // state() is only what QProcess has noticed so far, and no event loop runs here, so the
    // machine itself is asked as well.
    EXPECT_TRUE(here.process(child.processId()));

    // Stopped is expected before the test has waited for its own child, so the answer must come
    // from the machine and not from this QProcess.
    EXPECT_EQ(ForceStopRecordedServer(record, here, 10000), ForceStopResult::Stopped);
    // Returns false for a child that QProcess already counts as finished, so let no events be
    // processed between the kill and this call.
    EXPECT_TRUE(child.waitForFinished(10000));
    // CrashExit shows that the child was killed and did not just finish its sleep.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(JudgeServerRecord(record, here), RecordedServer::Gone);
}

} // namespace
