#pragma once

#include "platform/ProcessIdentity.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <optional>

// A server left running by a launcher that was killed: the launcher stand-in
// locks `programFolder`, starts the test server (server/start.jar there, which
// runs on without its console) and records it; then the stand-in is killed
// with SIGKILL and the server runs on as an orphan. Should a test leave it
// running, it is killed when this goes (only that very process).
class OrphanedServer {
public:
    static constexpr int kDeadlineMs = 20000;

    explicit OrphanedServer(const QString& programFolder)
    {
        QProcess standIn;
        standIn.start(QStringLiteral(LAUNCHER_STAND_IN),
                      {programFolder, QStandardPaths::findExecutable(QStringLiteral("java")),
                       QStringLiteral("-Dtest.keepRunningWithoutInput=true"), QStringLiteral("-jar"),
                       QStringLiteral("start.jar"), QStringLiteral("nogui")});
        const QDeadlineTimer deadline(kDeadlineMs);
        while (!standIn.canReadLine() && standIn.state() != QProcess::NotRunning && !deadline.hasExpired())
            standIn.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        if (standIn.canReadLine())
            server = RunningProcess(standIn.readLine().trimmed().toLongLong());
        standIn.kill();
        standIn.waitForFinished(kDeadlineMs);
        killedStandIn = standIn.exitStatus() == QProcess::CrashExit;
    }

    ~OrphanedServer()
    {
        if (server && running())
            KillProcessNow(server->pid, server->startTicks);
    }

    OrphanedServer(const OrphanedServer&) = delete;
    OrphanedServer& operator=(const OrphanedServer&) = delete;

    // That very server still runs (a zombie has ended).
    bool running() const
    {
        const std::optional<ProcessIdentity> now = server ? RunningProcess(server->pid) : std::nullopt;
        return now && now->startTicks == server->startTicks;
    }

    // The server as it ran when its launcher was killed; nothing when it did
    // not start.
    std::optional<ProcessIdentity> server;
    bool killedStandIn = false;
};
