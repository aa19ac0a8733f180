#include "app/ServerRunBinder.h"

#include "app/Balloon.h"
#include "app/ConsoleOutput.h"
#include "app/FolderLockChecks.h"
#include "app/RunControls.h"
#include "app/ServerStart.h"
#include "app/ServerStop.h"
#include "runtime/PlayerRoster.h"
#include "runtime/RunController.h"
#include "runtime/ServerRun.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

void tellStarting()
{
    SetTaskbarProgressState(TaskbarState::Indeterminate);
    ShowBalloon(u"提示"_s, u"正在启动服务器,请稍后..."_s, BalloonInformation, 0);
    ShowStatusMessage(u"正在启动服务器,请稍后..."_s);
}

void tellOnline(const QString& version)
{
    ShowStatusMessage(u"服务器已开启。服务器版本："_s + version);
    SetTaskbarProgressState(TaskbarState::None);
}

void tellRestartStage(ServerRun::RestartStage stage)
{
    if (stage == ServerRun::RestartStage::WaitingForOnline)
        ShowBalloon(u"提示"_s, u"正在重启服务器,这需要一些时间"_s, BalloonInformation, 0);
}

// A start that was refused or failed: the balloon, and the status bar too.
void tellError(const QString& why)
{
    ShowBalloonAndStatus(u"错误"_s, why, BalloonError);
}

} // namespace

void BindServerRun(ServerRun& run, RunController& controller, PlayerRoster& players)
{
    QObject::connect(&run, &ServerRun::starting, &run, &tellStarting);
    QObject::connect(&controller, &RunController::startRefused, &run, &tellError);
    QObject::connect(&controller, &RunController::serverLeftRunning, &run, &AskToStopLeftServer);
    QObject::connect(&controller, &RunController::restartRefused, &run,
                     [](const QString& why) { ShowBalloon(u"错误"_s, why, BalloonError, 0); });
    QObject::connect(&run, &ServerRun::startFailedWith, &run, &tellError);
    QObject::connect(&run, &ServerRun::linesShown, &run, &ShowConsoleLines);
    // The players online follow the run's player events; its end empties them.
    QObject::connect(&run, &ServerRun::playersChanged, &players, &PlayerRoster::apply);
    QObject::connect(&run, &ServerRun::ended, &players, &PlayerRoster::clear);
    QObject::connect(&run, &ServerRun::partialLine, &run, &ShowConsolePartial);
    QObject::connect(&run, &ServerRun::lineCut, &run, &ShowCutLineNote);
    QObject::connect(&run, &ServerRun::wentOnline, &run, &tellOnline);
    QObject::connect(&run, &ServerRun::portTaken, &run, [] {
        ShowBalloon(u"错误"_s, u"当前服务器端口被其他程序占用,请检查后重试"_s, BalloonError, 0);
        SetTaskbarProgressState(TaskbarState::Error);
    });
    QObject::connect(&run, &ServerRun::eulaRequired, &run, &ConfirmEula);
    QObject::connect(&controller, &RunController::runEnded, &run, [&run] {
        // A run whose Java could not be started keeps the message that says why.
        if (!run.startFailed())
            ShowStatusMessage(u"服务器已停止运行 停止于:"_s + StopTimeText(QDateTime::currentDateTime()));
    });
    QObject::connect(&controller, &RunController::crashRestartGivenUp, &run,
                     [](const QString& why) { ShowBalloonAndStatus(u"警告"_s, why, BalloonWarning); });
    QObject::connect(&controller, &RunController::runSettled, &run, &OnServerStopped);
    QObject::connect(&run, &ServerRun::restartStageChanged, &run, &tellRestartStage);
}
