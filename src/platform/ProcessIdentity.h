#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A process of this machine as the system tells of it: its id is reused once
// it has ended, its start time is not, so the two together name one process.

struct ProcessIdentity {
    qint64 pid = 0;
    // When it started, in clock ticks after the machine's start.
    quint64 startTicks = 0;
    // Its command line, the arguments joined by spaces.
    QString command;

    bool operator==(const ProcessIdentity&) const = default;
};

// What /proc/<pid>/stat says of a process.
struct ProcessStat {
    char state = 0; // 'R', 'S', ..., 'Z' for a process that has ended and waits for its parent
    quint64 startTicks = 0;

    bool operator==(const ProcessStat&) const = default;
};

// Reads the text of /proc/<pid>/stat; nothing when it is not of that form.
// The name in parentheses may hold any character, parentheses and spaces too.
std::optional<ProcessStat> ParseProcessStat(const QByteArray& text);

// The process with that id, while it runs; nothing when none has the id or
// it has ended (a zombie has).
std::optional<ProcessIdentity> RunningProcess(qint64 pid);
// What tells this start of the machine from the others (empty when unknown).
QString MachineBootId();
// This machine's name, as lock files record it.
QString MachineHostName();
// Ends the process with that id at once (SIGKILL), only if it is the one
// that started at `startTicks`: one that has the id by now is left alone.
// False when no such process could be signalled.
bool KillProcessNow(qint64 pid, quint64 startTicks);
