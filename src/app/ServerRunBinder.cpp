#include "app/ServerRunBinder.h"
#include "app/AppContext.h"

#include "app/Balloon.h"
#include "app/ConsoleOutput.h"
#include "app/FolderLockChecks.h"
#include "app/RunControls.h"
#include "app/ServerStart.h"
#include "app/ServerStop.h"
#include "forms/MainWindowUnits.h"
#include "gui/Form.h"
#include "gui/ShownText.h"
#include "gui/widgets/CheckButtons.h"
#include "gui/widgets/LogView.h"
#include "gui/widgets/Timer.h"
#include "runtime/PlayerRoster.h"
#include "runtime/RunController.h"
#include "runtime/ServerRun.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace forms;

namespace {

constexpr int kRestartTickMs = 100;

void showRunStarting(gui::Form& f)
{
    f[kConsoleBox]->clearText();
    SetServerStatus(f, u"[Loading]"_s, kStatusLoadingColour);
    SetTaskbarProgressState(TaskbarState::Indeterminate);
    ShowBalloon(u"提示"_s, u"正在启动服务器,请稍后..."_s, BalloonInformation, 0);
    ShowStatusMessage(u"正在启动服务器,请稍后..."_s);
}

void showOnline(gui::Form& f, const QString& version)
{
    gui::showFittedText(f[kServerVersionLabel], version);
    ShowStatusMessage(u"服务器已开启。服务器版本："_s + version);
    SetTaskbarProgressState(TaskbarState::None);
    SetServerStatus(f, u"[Online]"_s, kStatusOnlineColour);
    SetStopControlsEnabled(f, true);
}

void showEnded(gui::Form& f, bool startFailed)
{
    // A run whose Java could not be started keeps the message that says why.
    if (!startFailed)
        ShowStatusMessage(u"服务器已停止运行 停止于:"_s + StopTimeText(QDateTime::currentDateTime()));
    SetServerStatus(f, u"[Offline]"_s, kStatusOfflineColour);
    SetStopControlsEnabled(f, false);
}

void showCrashRestart(gui::Form& f, bool on)
{
    f[kCrashRestartBox]->setChecked(on);
    SetCrashRestartLabel(f, on ? u"待命中..."_s : u"未启用功能"_s);
}

// A server can be started only while no run is active nor a restart under way.
void showPhase(gui::Form& f, ServerRun::Phase phase)
{
    SetStartControlsEnabled(f, phase == ServerRun::Phase::Idle);
    SetRestartControlsIdle(f, phase != ServerRun::Phase::Restarting);
}

void showRestartStage(gui::Form& f, ServerRun::RestartStage stage)
{
    switch (stage) {
    case ServerRun::RestartStage::None: f[kRestartTimer]->setPeriod(0); break;
    case ServerRun::RestartStage::WaitingForStop: break;
    case ServerRun::RestartStage::WaitingForOnline:
        ShowBalloon(u"提示"_s, u"正在重启服务器,这需要一些时间"_s, BalloonInformation, 0);
        f[kRestartTimer]->setPeriod(kRestartTickMs);
        break;
    }
}

// Runs `show` with the main window, when there is one.
template <typename Show>
auto withForm(Show show)
{
    return [show](auto&&... args) {
        if (gui::Form* f = app::mainForm())
            show(*f, args...);
    };
}

} // namespace

void BindServerRun(ServerRun& run, RunController& controller, PlayerRoster& players)
{
    QObject::connect(&run, &ServerRun::phaseChanged, &run, withForm(showPhase));
    QObject::connect(&run, &ServerRun::starting, &run, withForm(showRunStarting));
    QObject::connect(&controller, &RunController::startRefused, &run,
                     [](const QString& why) { ShowBalloonAndStatus(u"错误"_s, why, BalloonError); });
    QObject::connect(&controller, &RunController::serverLeftRunning, &run, &AskToStopLeftServer);
    QObject::connect(&controller, &RunController::restartRefused, &run,
                     [](const QString& why) { ShowBalloon(u"错误"_s, why, BalloonError, 0); });
    QObject::connect(&run, &ServerRun::startFailedWith, &run,
                     [](const QString& why) { ShowBalloonAndStatus(u"错误"_s, why, BalloonError); });
    QObject::connect(&run, &ServerRun::linesShown, &run, &ShowConsoleLines);
    // The players online follow the run's player events; its end empties them.
    QObject::connect(&run, &ServerRun::playersChanged, &players, &PlayerRoster::apply);
    QObject::connect(&run, &ServerRun::ended, &players, &PlayerRoster::clear);
    QObject::connect(&run, &ServerRun::partialLine, &run, &ShowConsolePartial);
    QObject::connect(&run, &ServerRun::lineCut, &run, &ShowCutLineNote);
    QObject::connect(&run, &ServerRun::wentOnline, &run, withForm(showOnline));
    QObject::connect(&run, &ServerRun::portTaken, &run, [] {
        ShowBalloon(u"错误"_s, u"当前服务器端口被其他程序占用,请检查后重试"_s, BalloonError, 0);
        SetTaskbarProgressState(TaskbarState::Error);
    });
    QObject::connect(&run, &ServerRun::eulaRequired, &run, &ConfirmEula);
    // The end is shown before anything that follows it starts.
    QObject::connect(&controller, &RunController::runEnded, &run, [&run] {
        if (gui::Form* f = app::mainForm())
            showEnded(*f, run.startFailed());
    });
    QObject::connect(&controller, &RunController::crashRestartGivenUp, &run,
                     [](const QString& why) { ShowBalloonAndStatus(u"警告"_s, why, BalloonWarning); });
    QObject::connect(&controller, &RunController::runSettled, &run, &OnServerStopped);
    QObject::connect(&run, &ServerRun::crashRestartChanged, &run, withForm(showCrashRestart));
    QObject::connect(&run, &ServerRun::crashRestartCounted, &run, withForm([](gui::Form& f, int count) {
                         SetCrashRestartLabel(f, QString::number(count) + u"次"_s);
                     }));
    QObject::connect(&run, &ServerRun::restartStageChanged, &run, withForm(showRestartStage));
}
