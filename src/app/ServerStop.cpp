#include "app/ServerStop.h"

#include "app/Balloon.h"
#include "app/GlobalObjects.h"
#include "app/Launcher.h"
#include "app/RunControls.h"
#include "app/ServerCommands.h"
#include "app/ServerStart.h"
#include "desktop/ThumbnailButtons.h"
#include "desktop/TaskbarButton.h"
#include "forms/MainWindowUnits.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/widgets/FormWindow.h"
#include "gui/widgets/Timer.h"
#include "runtime/CrashLoopGuard.h"
#include "runtime/ProgramFolderLock.h"
#include "runtime/ServerRun.h"

using namespace Qt::StringLiterals;
using namespace forms;

namespace {

ServerRun* run()
{
    GlobalObjects* g = Globals();
    return g ? g->serverRun.get() : nullptr;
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
    ServerRun* r = run();
    if (!app::mainForm() || !r)
        return;
    r->prepareStop();
    SendServerCommand(u"stop"_s);
}

void ForceKillServer()
{
    gui::Form* f = app::mainForm();
    ServerRun* r = run();
    if (!f || !r)
        return;
    if (!r->processRunning()) {
        ShowBalloon(u"提示"_s, u"服务器不在运行,不需要强制关服"_s, BalloonInformation, 0);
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
    // The child may have ended while the question was open.
    if (!r->forceStop())
        return;
    ShowBalloon(u"提示"_s, u"服务端已被强制关闭\r\n可能会因为强制关闭造成数据丢失"_s, BalloonWarning, 0);
    // The run counts as active, and the start controls stay off, until the
    // killed process has ended: closing the launcher in the meantime would
    // leave it unwatched.
    SetStopControlsEnabled(*f, false);
}

void RestartServer()
{
    ServerRun* r = run();
    if (!app::mainForm() || !r)
        return;
    if (!r->beginRestart()) {
        ShowBalloon(u"错误"_s, u"服务器不在运行或未完全开启,无法进行重启"_s, BalloonError, 0);
        return;
    }
    // Waiting for the end is a state of the run: OnServerStopped goes on from there.
    SendServerCommand(u"stop"_s);
}

void TickRestartTimer()
{
    ServerRun* r = run();
    gui::Form* f = app::mainForm();
    if (!r || !f)
        return;
    r->tickRestart();
    if (r->online() && !r->restartUnderWay())
        (*f)[kRestartTimer]->setPeriod(0);
}

void OnServerStopped()
{
    UnlockProgramFolder();
    ServerRun* r = run();
    if (!app::mainForm() || !r)
        return;
    switch (r->afterEnd()) {
    case ServerRun::AfterEnd::StartRestartedRun:
        // A start that is refused brings no run and no end: the restart is over.
        if (!StartServer())
            r->finishRestart(false);
        return;
    case ServerRun::AfterEnd::StartAgain:
    case ServerRun::AfterEnd::CrashRestart:
        StartServer();
        return;
    case ServerRun::AfterEnd::CrashLoopGivenUp:
        ShowBalloonAndStatus(u"警告"_s,
                             QStringLiteral("服务器连续%1次在开启后%2秒内崩溃,已关闭崩溃重启,请检查服务端后再开启")
                                 .arg(CrashLoopGuard::kQuickCrashLimit)
                                 .arg(CrashLoopGuard::kQuickCrashMs / 1000),
                             BalloonWarning);
        break;
    case ServerRun::AfterEnd::Nothing:
        break;
    }
    if (SetTaskbarProgressState(TaskbarState::Indeterminate))
        SetTaskbarProgressState(TaskbarState::None);
}

void OnCrashRestartToggled()
{
    // The box shows the run's setting; a click switches it.
    if (ServerRun* r = run())
        r->setCrashRestart(!r->crashRestart());
}

void SetUpThumbnailButtons()
{
    if (GlobalObjects* g = Globals(); g && g->taskbarButton)
        g->taskbarButton->AddThumbnailButtons(3);
}

void OnThumbnailButtonClick(int buttonId)
{
    switch (ThumbnailButtonAction(buttonId)) {
    case ThumbnailAction::StartServer: StartServer(); break;
    case ThumbnailAction::StopServer: StopServer(); break;
    case ThumbnailAction::RestartServer: RestartServer(); break;
    case ThumbnailAction::None: break;
    }
}
