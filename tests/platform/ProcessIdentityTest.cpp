// Processes as the system tells of them: the reading of /proc/<pid>/stat, and
// real processes, a zombie among them.
#include "platform/ProcessIdentity.h"

#include "runtime/QtPrinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDeadlineMs = 10000;

// A stat line as the kernel writes it: the name, the state, fields 4 to 21,
// the start time (field 22) and the fields after it.
QByteArray statLine(const QByteArray& name, char state, const QByteArray& start)
{
    QByteArray line = "4321 (" + name + ") " + state;
    for (int field = 4; field <= 21; ++field)
        line += ' ' + QByteArray::number(field);
    line += ' ' + start;
    for (int field = 23; field <= 52; ++field)
        line += " 0";
    return line + '\n';
}

TEST(ParseProcessStat, FindsTheStateAndStartTimeAfterAnyName)
{
    const struct {
        const char* name;
        QByteArray text;
        std::optional<ProcessStat> stat;
    } cases[] = {
        {"plain", statLine("java", 'S', "987654"), ProcessStat{'S', 987654}},
        {"zombie", statLine("java", 'Z', "12"), ProcessStat{'Z', 12}},
        {"name with spaces and parentheses", statLine("a) R 1 (b", 'R', "55"), ProcessStat{'R', 55}},
        {"name of digits", statLine("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20", 'S', "7"),
         ProcessStat{'S', 7}},
        {"cut before the start time", statLine("java", 'S', "1").left(40), std::nullopt},
        {"start time not a number", statLine("java", 'S', "x1"), std::nullopt},
        {"no name", "4321 S 1 2 3", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseProcessStat(c.text), c.stat) << c.name;
}

TEST(RunningProcess, NamesALiveProcessByItsStartAndNotAnEndedOne)
{
    const std::optional<ProcessIdentity> self = RunningProcess(QCoreApplication::applicationPid());
    ASSERT_TRUE(self);
    EXPECT_GT(self->startTicks, 0u);
    EXPECT_TRUE(self->command.startsWith(QCoreApplication::arguments().constFirst())) << self->command.toStdString();
    EXPECT_EQ(RunningProcess(QCoreApplication::applicationPid()), self);
    EXPECT_FALSE(RunningProcess(0));
    EXPECT_FALSE(RunningProcess(-1));

    // A child of a program that never waits for it stays a zombie: it has ended.
    QProcess parent;
    parent.start(u"/bin/sh"_s, {u"-c"_s, u"sleep 0 & echo $!; exec sleep 60"_s});
    ASSERT_TRUE(parent.waitForReadyRead(kDeadlineMs));
    const qint64 zombie = parent.readLine().trimmed().toLongLong();
    ASSERT_GT(zombie, 0);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QFile stat(u"/proc/%1/stat"_s.arg(zombie));
            const auto s = stat.open(QIODevice::ReadOnly) ? ParseProcessStat(stat.readAll()) : std::nullopt;
            return s && s->state == 'Z';
        },
        kDeadlineMs));
    EXPECT_FALSE(RunningProcess(zombie));
    EXPECT_TRUE(RunningProcess(parent.processId()));
    parent.kill();
    parent.waitForFinished(kDeadlineMs);
}

TEST(KillProcessNow, KillsOnlyTheProcessThatStartedAtTheTimeGiven)
{
    // cat answers every line: the sign that it still runs.
    QProcess child;
    child.start(u"cat"_s, {u"-"_s});
    ASSERT_TRUE(child.waitForStarted(kDeadlineMs));
    // The start is told while the child is still inside exec, before its new
    // command line is in place.
    std::optional<ProcessIdentity> process;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            process = RunningProcess(child.processId());
            return process && !process->command.isEmpty();
        },
        kDeadlineMs));
    EXPECT_EQ(process->command, QStandardPaths::findExecutable(u"cat"_s) + u" -"_s);

    // Another process that has the id by now is left alone.
    EXPECT_FALSE(KillProcessNow(process->pid, process->startTicks + 1));
    child.write("still here\n");
    const QDeadlineTimer deadline(kDeadlineMs);
    while (!child.canReadLine() && child.state() == QProcess::Running && !deadline.hasExpired())
        child.waitForReadyRead(100);
    EXPECT_EQ(child.readLine(), "still here\n");

    EXPECT_TRUE(KillProcessNow(process->pid, process->startTicks));
    ASSERT_TRUE(child.waitForFinished(kDeadlineMs));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    EXPECT_FALSE(KillProcessNow(process->pid, process->startTicks));
}

} // namespace
