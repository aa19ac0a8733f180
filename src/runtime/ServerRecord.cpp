/*
 * Turns a server's record into text and back, and judges from it whether the recorded process
 * still runs. ForceStopRecordedServer takes that judgement before the kill, after a failed one and
 * while it waits. The system is reached only through the two functions in ThisMachine, which
 * RealMachine fills with the real ones.
 */
#include "runtime/ServerRecord.h"

#include <QDeadlineTimer>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {
constexpr int kPollMs = 10;

QByteArray line(const char* key, const QString& value)
{
    // A value is one line: a line end in it would start a key of its own.
    QString flat = value;
    flat.replace(u'\n', u' ').replace(u'\r', u' ');
    return QByteArray(key) + '=' + flat.toUtf8() + '\n';
}
} // namespace

QByteArray ServerRecordText(const ServerRecord& r)
{
    return line("pid", QString::number(r.pid)) + line("start", QString::number(r.startTicks)) + line("boot", r.bootId)
        + line("host", r.host) + line("command", r.command);
}

std::optional<ServerRecord> ParseServerRecord(const QByteArray& text)
{
    ServerRecord r;
    bool pid = false;
    bool start = false;
    bool host = false;
    for (const QByteArray& raw : text.split('\n')) {
        // The command is not trimmed below, so a carriage return left here would become part of
        // it.
        const QByteArray l = raw.endsWith('\r') ? raw.chopped(1) : raw;
        const qsizetype eq = l.indexOf('=');
        // Passes over lines without a key, such as the empty piece after the last line feed. Only
        // the first '=' splits: "command=java -Da=b" gives "java -Da=b".
        if (eq <= 0)
            continue;
        const QByteArray key = l.left(eq).trimmed();
        const QByteArray value = l.mid(eq + 1);
        if (key == "pid") {
            r.pid = value.trimmed().toLongLong(&pid);
            // An id of 0 or less counts as missing. If a key comes twice the later line wins, even
            // when it is the bad one.
            pid = pid && r.pid > 0;
        } else if (key == "start") {
            r.startTicks = value.trimmed().toULongLong(&start);
        } else if (key == "boot") {
            r.bootId = QString::fromUtf8(value.trimmed());
        } else if (key == "host") {
            r.host = QString::fromUtf8(value.trimmed());
            host = !r.host.isEmpty();
        } else if (key == "command") {
            r.command = QString::fromUtf8(value);
        }
    }
    // The boot id may be missing; JudgeServerRecord then skips its comparison.
    if (!pid || !start || !host)
        return std::nullopt;
    return r;
}

ThisMachine RealMachine()
{
    return {MachineHostName(), MachineBootId(), &RunningProcess, &KillProcessNow};
}

RecordedServer JudgeServerRecord(const ServerRecord& record, const ThisMachine& machine)
{
    if (record.host != machine.host)
        return RecordedServer::OtherHost;
    // Process ids and start times count anew with every start of the machine.
    if (!record.bootId.isEmpty() && !machine.bootId.isEmpty() && record.bootId != machine.bootId)
        return RecordedServer::Gone;
    // The id alone proves nothing, as ids are reused: a record of id 4000 with start 900 is Gone
    // once 4000 belongs to a process with start 1500.
    const std::optional<ProcessIdentity> now = machine.process(record.pid);
    if (!now || now->startTicks != record.startTicks)
        return RecordedServer::Gone;
    return RecordedServer::Runs;
}

ForceStopResult ForceStopRecordedServer(const ServerRecord& record, const ThisMachine& machine, int waitMs)
{
    switch (JudgeServerRecord(record, machine)) {
    case RecordedServer::Gone: return ForceStopResult::AlreadyGone;
    case RecordedServer::OtherHost: return ForceStopResult::NotStopped;
    case RecordedServer::Runs: break;
    }
    if (!machine.kill(record.pid, record.startTicks)) {
        // It may have ended meanwhile.
        return JudgeServerRecord(record, machine) == RecordedServer::Gone ? ForceStopResult::AlreadyGone
                                                                          : ForceStopResult::NotStopped;
    }
    const QDeadlineTimer deadline(waitMs);
    // Judged before the deadline is looked at, so a process that has already ended gives Stopped
    // even with a `waitMs` of 0. With -1 the deadline never expires.
    while (JudgeServerRecord(record, machine) == RecordedServer::Runs) {
        if (deadline.hasExpired())
            return ForceStopResult::NotStopped;
        QThread::msleep(kPollMs);
    }
    return ForceStopResult::Stopped;
}
