// Sends launcher-entry updates on the session bus of its environment:
//   launcher_entry_probe DESKTOP-FILE-NAME STATE...
// and prints "STATE sent" or "STATE not sent" for each.

#include "desktop/LauncherEntry.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2)
        return 2;
    QTextStream out(stdout);
    {
        LauncherEntry entry(args.at(1));
        for (qsizetype i = 2; i < args.size(); ++i) {
            const int state = args.at(i).toInt();
            out << state << (entry.SetProgressState(state) ? " sent" : " not sent") << Qt::endl;
        }
    }
    // A call on the same connection is answered only after the bus has taken
    // every message sent before it.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected())
        bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
    return 0;
}
