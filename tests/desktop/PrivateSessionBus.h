#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// One launcher-entry update as dbus-monitor printed it: the object path, the
// application's address and each property as "type value" ("boolean true").
struct SeenUpdate {
    QString path;
    QString appUri;
    QMap<QString, QString> properties;
};

// A session bus of the test's own (dbus-daemon on a private address) with
// dbus-monitor watching the launcher-entry signals on it. Both end with the
// object.
class PrivateSessionBus {
public:
    PrivateSessionBus() = default;
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;
    ~PrivateSessionBus()
    {
        end(monitor_);
        end(daemon_);
    }

    // False, with the reason, when the bus or the monitor did not come up.
    bool start(QString* error)
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        const QString monitor = QStandardPaths::findExecutable(QStringLiteral("dbus-monitor"));
        if (daemon.isEmpty() || monitor.isEmpty()) {
            *error = QStringLiteral("dbus-daemon or dbus-monitor is not installed");
            return false;
        }
        daemon_.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QByteArray printed;
        if (!readUntil(daemon_, printed, [&] { return printed.contains('\n'); })) {
            *error = QStringLiteral("no bus address from dbus-daemon: ") + QString::fromUtf8(daemon_.readAllStandardError());
            return false;
        }
        address_ = QString::fromUtf8(printed.left(printed.indexOf('\n'))).trimmed();

        monitor_.setProcessChannelMode(QProcess::MergedChannels);
        monitor_.start(monitor, {QStringLiteral("--address"), address_,
                                 QStringLiteral("type='signal',interface='com.canonical.Unity.LauncherEntry'")});
        // The monitor gives up its own name once it watches the bus.
        if (!readUntil(monitor_, output_, [&] { return output_.contains("member=NameLost"); })) {
            *error = QStringLiteral("dbus-monitor did not start watching: ") + QString::fromUtf8(output_);
            return false;
        }
        return true;
    }

    QString address() const { return address_; }

    // Every update seen so far, once at least `count` were seen or the time ran out.
    QList<SeenUpdate> waitForUpdates(int count, int timeoutMs = 10000)
    {
        QList<SeenUpdate> seen;
        readUntil(monitor_, output_, [&] {
            seen = parse(output_);
            return seen.size() >= count;
        }, timeoutMs);
        return seen;
    }

    QByteArray monitorOutput() const { return output_; }

private:
    template <typename Done>
    static bool readUntil(QProcess& process, QByteArray& buffer, Done done, int timeoutMs = 10000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            buffer += process.readAllStandardOutput();
            if (done())
                return true;
            if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
                return false;
            process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        }
    }

    static void end(QProcess& process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    // The complete launcher-entry updates in dbus-monitor's output.
    static QList<SeenUpdate> parse(const QByteArray& output)
    {
        static const QRegularExpression pathRe(QStringLiteral("path=([^;]+);"));
        static const QRegularExpression stringRe(QStringLiteral("^string \"(.*)\"$"));
        QList<SeenUpdate> seen;
        const QStringList lines = QString::fromUtf8(output).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (!lines[i].startsWith(QStringLiteral("signal ")) || !lines[i].contains(QStringLiteral("member=Update")))
                continue;
            QStringList body;
            for (qsizetype j = i + 1; j < lines.size() && lines[j].startsWith(u' '); ++j)
                body.append(lines[j].simplified());
            if (!body.contains(QStringLiteral("]")))
                break;   // still being printed
            SeenUpdate update;
            update.path = pathRe.match(lines[i]).captured(1);
            if (!body.isEmpty())
                update.appUri = stringRe.match(body.first()).captured(1);
            for (qsizetype k = 1; k + 1 < body.size(); ++k) {
                const QRegularExpressionMatch key = stringRe.match(body[k]);
                if (key.hasMatch() && body[k + 1].startsWith(QStringLiteral("variant ")))
                    update.properties.insert(key.captured(1), body[k + 1].mid(8));
            }
            seen.append(update);
        }
        return seen;
    }

    QProcess daemon_;
    QProcess monitor_;
    QString address_;
    QByteArray output_;
};
