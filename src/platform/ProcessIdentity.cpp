#include "platform/ProcessIdentity.h"

#include <QFile>
#include <QSysInfo>

#include <csignal>

#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace {
QByteArray readProcFile(qint64 pid, const char* name)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1StringView(name)));
    // Files under /proc tell no size: read until their end.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

std::optional<ProcessStat> ParseProcessStat(const QByteArray& text)
{
    // "pid (name) state ppid ...": the name ends at the last parenthesis.
    const qsizetype close = text.lastIndexOf(')');
    if (close < 0 || text.indexOf('(') < 0)
        return std::nullopt;
    const QList<QByteArray> fields = text.mid(close + 1).simplified().split(' ');
    // After the name: the state is field 3 of the line, the start time field 22.
    constexpr int kStateField = 0;
    constexpr int kStartField = 22 - 3;
    if (fields.size() <= kStartField || fields[kStateField].size() != 1)
        return std::nullopt;
    bool ok = false;
    const quint64 start = fields[kStartField].toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    return ProcessStat{fields[kStateField][0], start};
}

std::optional<ProcessIdentity> RunningProcess(qint64 pid)
{
    if (pid <= 0)
        return std::nullopt;
    const std::optional<ProcessStat> stat = ParseProcessStat(readProcFile(pid, "stat"));
    if (!stat || stat->state == 'Z' || stat->state == 'X')
        return std::nullopt;
    QByteArray command = readProcFile(pid, "cmdline");
    if (command.endsWith('\0'))
        command.chop(1);
    command.replace('\0', ' ');
    return ProcessIdentity{pid, stat->startTicks, QString::fromUtf8(command)};
}

QString MachineBootId()
{
    QFile f(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().trimmed()) : QString();
}

QString MachineHostName()
{
    return QSysInfo::machineHostName();
}

bool KillProcessNow(qint64 pid, quint64 startTicks)
{
    if (pid <= 0)
        return false;
    // A handle on the process holds on to it: once it is open and the process
    // is seen to be the one meant, the signal cannot reach another process
    // that took the id in between.
    const int handle = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
    const std::optional<ProcessIdentity> now = RunningProcess(pid);
    bool killed = false;
    if (now && now->startTicks == startTicks) {
        killed = handle >= 0 ? ::syscall(SYS_pidfd_send_signal, handle, SIGKILL, nullptr, 0) == 0
                             : ::kill(pid_t(pid), SIGKILL) == 0;
    }
    if (handle >= 0)
        ::close(handle);
    return killed;
}
