#include "app/ServerStop.h"

#include "app/Launcher.h"
#include "app/PlayerTile.h"
#include "app/Balloon.h"
#include "app/GlobalObjects.h"
#include "desktop/TaskbarButton.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/widgets/FormWindow.h"
#include "gui/widgets/ListView.h"
#include "gui/widgets/Timer.h"
#include "runtime/ProgramFolderLock.h"
#include "app/RunControls.h"
#include "runtime/RunSession.h"
#include "app/ServerCommands.h"
#include "runtime/ServerProcess.h"
#include "app/ServerStart.h"
#include "runtime/ServerState.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRestartTickMs = 100;

gui::Form* form()
{
    return app::mainForm();
}

gui::CheckBox* crashBox()
{
    return form()->checkBox(u"选择框_崩溃重启"_s);
}

// Crash restart off for an end the user asked for.
void disarmCrashRestart()
{
    crashBox()->setChecked(false);
    ServerState::instance().setCrashRestartCount(0);
    Session().crashLoop.reset();
    SetCrashRestartLabel(u"未启用功能"_s);
}

ServerProcess* process()
{
    GlobalObjects* g = Globals();
    return g ? g->serverProcess.get() : nullptr;
}

// The restart is over; `newRunOnline` tells whether its new run came up.
void finishRestart(bool newRunOnline)
{
    RunSession& s = Session();
    form()->timer(u"重启时钟"_s)->setPeriod(0);
    SetRestartControlsIdle(true);
    // The restart switched crash restart off only for its own stop; a new run
    // that never came up has nothing to protect.
    if (s.restartCrashWasOn && newRunOnline) {
        crashBox()->setChecked(true);
        SetCrashRestartLabel(u"待命中..."_s);
    }
    s.restart = RunSession::Restart::Idle;
    s.restartCrashWasOn = false;
}

} // namespace

QString StopTimeText(const QDateTime& when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    QString text = QStringLiteral("%1年%2月%3日").arg(d.year()).arg(d.month()).arg(d.day());
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0)
        return text;
    text += QString::number(t.hour()) + u"时"_s;
    if (t.minute() == 0 && t.second() == 0)
        return text;
    text += QString::number(t.minute()) + u"分"_s;
    if (t.second() == 0)
        return text;
    return text + QString::number(t.second()) + u"秒"_s;
}

void StopServer()
{
    if (!form())
        return;
    disarmCrashRestart();
    SendServerCommand(u"stop"_s);
}

void ForceKillServer()
{
    gui::Form* f = form();
    ServerProcess* p = process();
    if (!f || !p)
        return;
    // Only a child that still runs is killed, never an id that may belong to
    // another process by now.
    if (!p->IsProcessRunning()) {
        ShowBalloon(u"提示"_s, u"服务器不在运行,不需要强制关服"_s, 1, 0);
        return;
    }
    gui::MessageRequest ask;
    ask.owner = f->window();
    ask.title = u"危险行为"_s;
    ask.text = u"你正在强制关闭服务器，这样会导致服务器数据丢失与回档\r\n确定强制关闭服务器？"_s;
    ask.buttons = gui::MsgButtons::YesNo;
    ask.icon = gui::MsgIcon::Warning;
    if (gui::messageBox(ask) != gui::MsgResult::Yes)
        return;
    p->KillProcess();
    ShowBalloon(u"提示"_s, u"服务端已被强制关闭\r\n可能会因为强制关闭造成数据丢失"_s, 2, 0);
    disarmCrashRestart();
    // Not even a restart under way brings crash restart back.
    Session().restartCrashWasOn = false;
    SetStopControlsEnabled(false);
    // The run counts as active, and the start controls stay off, until the
    // killed process has ended (stopped routine): closing the launcher in the
    // meantime would leave it unwatched.
}

void RestartServer()
{
    gui::Form* f = form();
    if (!f)
        return;
    if (!ServerOnline()) {
        ShowBalloon(u"错误"_s, u"服务器不在运行或未完全开启,无法进行重启"_s, 3, 0);
        return;
    }
    RunSession& s = Session();
    s.restartCrashWasOn = crashBox()->isChecked();
    SendServerCommand(u"stop"_s);
    disarmCrashRestart();
    SetRestartControlsIdle(false);
    // Waiting for the end is a state: the stopped routine goes on from here.
    s.restart = RunSession::Restart::WaitingForStop;
}

void TickRestartTimer()
{
    if (ServerOnline() && Session().restart == RunSession::Restart::WaitingForOnline)
        finishRestart(true);
    else if (ServerOnline())
        form()->timer(u"重启时钟"_s)->setPeriod(0);
}

void OnServerStopped()
{
    UnlockProgramFolder();
    gui::Form* f = form();
    if (!f)
        return;
    RunSession& s = Session();
    ServerState& state = ServerState::instance();

    // A run whose Java could not be started keeps the message that says why.
    if (!s.startFailed)
        ShowStatusMessage(u"服务器已停止运行 停止于:"_s + StopTimeText(QDateTime::currentDateTime()));
    f->list(u"超级列表框_玩家列表"_s)->clearRows();
    RefreshPlayerTile();
    SetServerStatus(u"[Offline]"_s, kStatusOfflineColour);
    state.setRunning(false);
    state.setOnline(false);
    SetStartControlsEnabled(true);
    SetStopControlsEnabled(false);

    if (s.restart == RunSession::Restart::WaitingForStop) {
        s.restart = RunSession::Restart::WaitingForOnline;
        ShowBalloon(u"提示"_s, u"正在重启服务器,这需要一些时间"_s, 1, 0);
        f->timer(u"重启时钟"_s)->setPeriod(kRestartTickMs);
        // A start that is refused brings no run and no end: the restart is over.
        if (!StartServer())
            finishRestart(false);
        return;
    }
    if (s.restart == RunSession::Restart::WaitingForOnline) {
        // The new run of a restart ended before it was online: the restart is over.
        finishRestart(false);
    }

    if (s.startWhenEnded) {
        s.startWhenEnded = false;
        StartServer();
        return;
    }

    // Only a run that went online is restarted after a crash: a run that never
    // came up (EULA refused, bad jar, taken port) would only fail again. So
    // would a server that keeps crashing soon after it came up.
    const bool crashed = s.onlineSince.isValid() && !ServerProcessRunning();
    if (crashBox()->isChecked() && crashed) {
        if (s.crashLoop.allowsRestart(s.onlineSince.elapsed())) {
            state.setCrashRestartCount(state.crashRestartCount() + 1);
            SetCrashRestartLabel(QString::number(state.crashRestartCount()) + u"次"_s);
            StartServer();
            return;
        }
        disarmCrashRestart();
        ShowBalloonAndStatus(u"警告"_s,
                             QStringLiteral("服务器连续%1次在开启后%2秒内崩溃,已关闭崩溃重启,请检查服务端后再开启")
                                 .arg(CrashLoopGuard::kQuickCrashLimit)
                                 .arg(CrashLoopGuard::kQuickCrashMs / 1000),
                             2);
    }
    if (SetTaskbarProgressState(1))
        SetTaskbarProgressState(0);
}

void OnCrashRestartToggled()
{
    // Switched by the user: earlier crashes no longer count against the server.
    Session().crashLoop.reset();
    SetCrashRestartLabel(crashBox()->isChecked() ? u"待命中..."_s : u"未启用功能"_s);
}

void SetUpThumbnailButtons()
{
    if (GlobalObjects* g = Globals(); g && g->taskbarButton)
        g->taskbarButton->AddThumbnailButtons(3);
}

void OnThumbnailButtonClick(int buttonId)
{
    switch (buttonId) {
    case 123: StartServer(); break;
    case 124: StopServer(); break;
    case 125: RestartServer(); break;
    default: break;
    }
}
