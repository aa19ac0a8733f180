#include "app/ServerStop.h"
#include "app/AppContext.h"

#include "app/Balloon.h"
#include "app/MainWindowPages.h"
#include "app/RunControls.h"
#include "app/RunStatusPage.h"
#include "app/ServerStart.h"
#include "desktop/ThumbnailButtons.h"
#include "desktop/TaskbarButton.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/widgets/FormWindow.h"
#include "runtime/RunController.h"
#include "runtime/ServerRun.h"

using namespace Qt::StringLiterals;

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
    if (RunController* c = CurrentRunController())
        c->stop();
}

void ForceKillServer()
{
    RunController* c = CurrentRunController();
    if (!c)
        return;
    if (!c->run().processRunning()) {
        ShowBalloon(u"提示"_s, u"服务器不在运行,不需要强制关服"_s, BalloonInformation, 0);
        return;
    }
    // The question is about the run whose server runs now.
    const quint64 asked = c->run().runNumber();
    gui::MessageRequest ask;
    ask.owner = app::mainWindow();
    ask.title = u"危险行为"_s;
    ask.text = u"你正在强制关闭服务器，这样会导致服务器数据丢失与回档\r\n确定强制关闭服务器？"_s;
    ask.buttons = gui::MsgButtons::YesNo;
    ask.icon = gui::MsgIcon::Warning;
    if (gui::messageBox(ask) != gui::MsgResult::Yes)
        return;
    // That server may have ended while the question was open, and a crash
    // restart may have started another, which the user was not asked about.
    c = CurrentRunController();
    if (!c || !c->forceStop(asked))
        return;
    ShowBalloon(u"提示"_s, u"服务端已被强制关闭\r\n可能会因为强制关闭造成数据丢失"_s, BalloonWarning, 0);
    // The run counts as active, and the start controls stay off, until the
    // killed process has ended: closing the launcher in the meantime would
    // leave it unwatched.
    if (RunStatusPage* status = app::page(&MainWindowPages::runStatus))
        status->showForceStopped();
}

void RestartServer()
{
    // A refusal is told by the controller's signal.
    if (RunController* c = CurrentRunController())
        c->restart();
}

void TickRestartTimer()
{
    if (RunStatusPage* status = app::page(&MainWindowPages::runStatus))
        status->tickRestart();
}

void OnServerStopped()
{
    if (SetTaskbarProgressState(TaskbarState::Indeterminate))
        SetTaskbarProgressState(TaskbarState::None);
}

void OnCrashRestartToggled()
{
    if (RunStatusPage* status = app::page(&MainWindowPages::runStatus))
        status->toggleCrashRestart();
}

void SetUpThumbnailButtons()
{
    if (AppContext* g = app::context(); g && g->taskbarButton)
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
