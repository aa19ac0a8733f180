#pragma once

#include "platform/ProcessIdentity.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The server process a launcher started, as it records it beside the folder's
// lock: a launcher that is killed leaves its server running, and the next one
// must find it there rather than start a second server on the same world.

struct ServerRecord {
    qint64 pid = 0;
    quint64 startTicks = 0;
    QString bootId;  // the machine's start the process belongs to
    QString host;    // the machine it runs on
    QString command; // for the user: what runs there

    bool operator==(const ServerRecord&) const = default;
};

// The record's text: "key=value" lines (pid, start, boot, host, command), UTF-8.
QByteArray ServerRecordText(const ServerRecord& record);
// Nothing unless the text names a process id, its start time and a host.
// Keys it does not know are passed over.
std::optional<ServerRecord> ParseServerRecord(const QByteArray& text);

// What the rules ask of the machine they run on.
struct ThisMachine {
    QString host;
    QString bootId;
    std::function<std::optional<ProcessIdentity>(qint64 pid)> process;
    // Kills the process with the id that started at the time given, only that one.
    std::function<bool(qint64 pid, quint64 startTicks)> kill;
};

// The machine as the system tells of it.
ThisMachine RealMachine();

enum class RecordedServer {
    Gone,      // it has ended: its id is unused, or used by another process now, or the machine started anew
    Runs,      // that very process still runs here
    OtherHost, // it runs, or ran, on another machine, which cannot be looked at from here
};

RecordedServer JudgeServerRecord(const ServerRecord& record, const ThisMachine& machine);

enum class ForceStopResult {
    Stopped,     // it was killed and has ended
    AlreadyGone, // it had ended before it was asked to
    NotStopped,  // it could not be killed, or it still runs `waitMs` after
};

// Kills the recorded process, after looking again that it is that very
// process (never another one that has its id by now), and waits up to
// `waitMs` for its end.
ForceStopResult ForceStopRecordedServer(const ServerRecord& record, const ThisMachine& machine, int waitMs);
