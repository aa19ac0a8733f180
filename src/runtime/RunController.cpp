#include "runtime/RunController.h"

#include "core/ProgramFolder.h"
#include "runtime/CommandLine.h"
#include "runtime/CrashLoopGuard.h"
#include "runtime/LaunchProfile.h"
#include "runtime/ProgramFolderLock.h"
#include "runtime/ServerProcess.h"
#include "runtime/ServerRun.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString fileText(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Why the program folder's lock keeps a server from starting. The lock files
// that only the user can judge are named, for the user to remove.
QString folderLockRefusal(const FolderLockResult& lock)
{
    using Kind = FolderLockResult::Kind;
    switch (lock.kind) {
    case Kind::HeldByAnother: return u"另一个启动器正在运行此文件夹中的服务器,无法同时开启"_s;
    case Kind::OtherHost:
        return u"锁文件 "_s + fileText(lock.file) + u" 由另一台电脑 \""_s + lock.host
            + u"\" 上的启动器留下,无法从这里确认那里的服务器是否已停止。"
              u"请确认它已停止后删除该文件,再开启服务器"_s;
    case Kind::Unreadable:
        return u"锁文件 "_s + fileText(lock.file)
            + u" 无法读取,无法确认服务器是否已停止。请确认没有服务器在运行后删除该文件,再开启服务器"_s;
    case Kind::Failed: return u"无法在程序文件夹中创建锁文件 server.lock,请检查文件夹是否可写"_s;
    case Kind::Locked:
    case Kind::ServerLeftRunning: break;
    }
    return {};
}

QString crashLoopText()
{
    return QStringLiteral("服务器连续%1次在开启后%2秒内崩溃,已关闭崩溃重启,请检查服务端后再开启")
        .arg(CrashLoopGuard::kQuickCrashLimit)
        .arg(CrashLoopGuard::kQuickCrashMs / 1000);
}

} // namespace

RunController::RunController(ServerRun& run, const LaunchProfile& profile, QObject* parent)
    : QObject(parent), run_(run), profile_(profile)
{
    // The folder's lock names the server's process, for a launcher after this
    // one should this one be killed while its server runs.
    connect(&run.process(), &ServerProcess::started, this,
            [this] { RecordServerProcess(run_.process().GetChildProcessId()); });
    // The new run of a restart is up: the restart is over.
    connect(&run, &ServerRun::wentOnline, this, [this] { run_.tickRestart(); });
    connect(&run, &ServerRun::ended, this, &RunController::onEnded);
}

bool RunController::start()
{
    if (run_.active() || run_.processRunning())
        return false;
    const LaunchCommand command = profile_.command([](const QString& path) { return QFileInfo(path).isFile(); });
    if (!command.argumentsValid) {
        Q_EMIT startRefused(u"额外启动参数中的引号没有成对出现,请检查后重试"_s);
        return false;
    }
    const FolderLockResult lock = LockProgramFolder();
    if (lock.kind == FolderLockResult::Kind::ServerLeftRunning) {
        Q_EMIT serverLeftRunning(lock.server);
        return false;
    }
    if (lock.kind != FolderLockResult::Kind::Locked) {
        Q_EMIT startRefused(folderLockRefusal(lock));
        return false;
    }
    // A program that cannot be started ends the run like any other end.
    if (run_.start(command.program, command.arguments, ServerFolder()))
        return true;
    UnlockProgramFolder();
    return false;
}

void RunController::startWhenEnded()
{
    if (run_.active() || run_.processRunning())
        run_.startWhenEnded();
    else
        start();
}

void RunController::stop()
{
    run_.prepareStop();
    sendCommand(u"stop"_s);
}

bool RunController::restart()
{
    if (!run_.beginRestart()) {
        Q_EMIT restartRefused(u"服务器不在运行或未完全开启,无法进行重启"_s);
        return false;
    }
    // Waiting for the end is a state of the run: the end goes on from there.
    sendCommand(u"stop"_s);
    return true;
}

bool RunController::forceStop(quint64 runNumber)
{
    if (run_.runNumber() != runNumber)
        return false;
    return run_.forceStop();
}

void RunController::tickRestart()
{
    run_.tickRestart();
}

void RunController::sendCommand(const QString& command)
{
    run_.writeLine(EncodeCommand(SingleCommandLine(command), profile_.gbkCommands()));
}

void RunController::onEnded()
{
    UnlockProgramFolder();
    Q_EMIT runEnded();
    switch (run_.afterEnd()) {
    case ServerRun::AfterEnd::StartRestartedRun:
        // A start that is refused brings no run and no end: the restart is over.
        if (!start())
            run_.finishRestart(false);
        return;
    case ServerRun::AfterEnd::StartAgain:
    case ServerRun::AfterEnd::CrashRestart: start(); return;
    case ServerRun::AfterEnd::CrashLoopGivenUp: Q_EMIT crashRestartGivenUp(crashLoopText()); break;
    case ServerRun::AfterEnd::Nothing: break;
    }
    Q_EMIT runSettled();
}
