// Starts a server the way the launcher does, and then waits to be killed:
//   launcher_stand_in PROGRAM-FOLDER PROGRAM ARGUMENT...
// It locks the program folder, starts PROGRAM in its server folder, records
// the server's process beside the lock and prints the server's process id.
// Killed, it leaves the server running without its console, as a killed
// launcher does.

#include "core/ProgramFolder.h"
#include "runtime/ProgramFolderLock.h"
#include "runtime/ServerProcess.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 2)
        return 2;
    testing::setProgramFolder(args.takeFirst());
    if (LockProgramFolder().kind != FolderLockResult::Kind::Locked)
        return 3;
    ServerProcess server;
    QObject::connect(&server, &ServerProcess::started, [&server] {
        RecordServerProcess(server.GetChildProcessId());
        QTextStream(stdout) << server.GetChildProcessId() << Qt::endl;
    });
    QObject::connect(&server, &ServerProcess::processEnded, [] { QCoreApplication::exit(4); });
    const QString program = args.takeFirst();
    server.StartPipedProcess(program, args, ServerFolder());
    return QCoreApplication::exec();
}
