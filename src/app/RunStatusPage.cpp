#include "app/RunStatusPage.h"

#include "app/RunControls.h"
#include "app/ServerStart.h"
#include "app/ServerStop.h"
#include "forms/MainWindowUnits.h"
#include "gui/Colour.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/ShownText.h"
#include "gui/UnitEvent.h"
#include "gui/widgets/CheckButtons.h"
#include "gui/widgets/LogView.h"
#include "gui/widgets/Timer.h"
#include "runtime/RunController.h"
#include "runtime/ServerRun.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace forms;

namespace {
constexpr int kRestartTickMs = 100;
} // namespace

RunStatusPage::RunStatusPage(gui::EventRegistry& r, ServerRun& run, RunController& controller)
    : run_(run), controller_(controller)
{
    namespace ev = gui::ev;
    r.on(kStartButton, ev::Click, [] { StartServer(); });
    r.on(kTrayStartItem, ev::Click, [] { StartServer(); });
    r.on(kStopButton, ev::Click, [] { StopServer(); });
    r.on(kRestartButton, ev::Click, [] { RestartServer(); });
    r.on(kForceStopButton, ev::Click, [] { ForceKillServer(); });
    r.on(kTrayForceStopItem, ev::Click, [] { ForceKillServer(); });
    r.on(kRestartTimer, ev::Tick, [this] { tickRestart(); });
    r.on(kCrashRestartBox, ev::Click, [this] { toggleCrashRestart(); });
}

void RunStatusPage::toggleCrashRestart()
{
    run_.setCrashRestart(!run_.crashRestart());
}

void RunStatusPage::attach(gui::Form& form)
{
    form_ = &form;
    // Bound to the form: a window that is gone follows nothing.
    QObject::connect(&run_, &ServerRun::phaseChanged, &form, [this](RunPhase phase) { showPhase(phase); });
    QObject::connect(&run_, &ServerRun::starting, &form, [this] { showStarting(); });
    QObject::connect(&run_, &ServerRun::wentOnline, &form, [this](const QString& version) { showOnline(version); });
    // The end is shown before anything that follows it starts.
    QObject::connect(&controller_, &RunController::runEnded, &form, [this] { showEnded(); });
    QObject::connect(&run_, &ServerRun::crashRestartChanged, &form, [this](bool on) { showCrashRestart(on); });
    QObject::connect(&run_, &ServerRun::crashRestartCounted, &form,
                     [this](int count) { showCrashRestartCount(count); });
    QObject::connect(&run_, &ServerRun::restartStageChanged, &form,
                     [this](RestartStage stage) { showRestartStage(stage); });
    showCurrentRun();
}

void RunStatusPage::showCurrentRun()
{
    // A window built while no server runs shows the idle run as its definition has it.
    if (run_.phase() == RunPhase::Idle && !run_.crashRestart())
        return;
    showPhase(run_.phase());
    // As the window that saw the run go online: the stop controls on from then
    // until its end.
    if (run_.online()) {
        showOnline(run_.serverVersion());
    } else {
        if (run_.active())
            showStatus(u"[Loading]"_s, kStatusLoadingColour);
        enableStopControls(false);
    }
    showCrashRestart(run_.crashRestart());
    if (run_.crashRestart() && run_.crashRestartCount() > 0)
        showCrashRestartCount(run_.crashRestartCount());
    showRestartStage(run_.restartStage());
}

void RunStatusPage::showForceStopped()
{
    enableStopControls(false);
}

void RunStatusPage::tickRestart()
{
    if (!form_)
        return;
    controller_.tickRestart();
    if (run_.online() && !run_.restartUnderWay())
        (*form_)[kRestartTimer]->setPeriod(0);
}

void RunStatusPage::showStatus(const QString& caption, quint32 winColour)
{
    QLabel* status = (*form_)[kServerStatusLabel];
    gui::setTextColour(status, winColour);
    status->clear();
    gui::showFittedText(status, caption);
}

namespace {
void setPair(gui::Form& f, gui::ButtonRef button, gui::MenuItemRef trayItem, bool enabled)
{
    f[button]->setEnabled(enabled);
    f[trayItem]->setEnabled(enabled);
}
} // namespace

void RunStatusPage::enableStartControls(bool enabled)
{
    setPair(*form_, kStartButton, kTrayStartItem, enabled);
}

void RunStatusPage::enableStopControls(bool enabled)
{
    setPair(*form_, kStopButton, kTrayStopItem, enabled);
}

void RunStatusPage::showRestartIdle(bool idle)
{
    (*form_)[kRestartButton]->setText(idle ? u"重启服务器"_s : u"正在进行重启"_s);
    setPair(*form_, kRestartButton, kTrayRestartItem, idle);
}

void RunStatusPage::showCrashRestartLabel(const QString& text)
{
    gui::showFittedText((*form_)[kCrashRestartLabel], text);
}

// A server can be started only while no run is active nor a restart under way.
void RunStatusPage::showPhase(RunPhase phase)
{
    enableStartControls(phase == RunPhase::Idle);
    showRestartIdle(phase != RunPhase::Restarting);
}

void RunStatusPage::showStarting()
{
    (*form_)[kConsoleBox]->clearText();
    showStatus(u"[Loading]"_s, kStatusLoadingColour);
}

void RunStatusPage::showOnline(const QString& version)
{
    gui::showFittedText((*form_)[kServerVersionLabel], version);
    showStatus(u"[Online]"_s, kStatusOnlineColour);
    enableStopControls(true);
}

void RunStatusPage::showEnded()
{
    showStatus(u"[Offline]"_s, kStatusOfflineColour);
    enableStopControls(false);
}

void RunStatusPage::showCrashRestart(bool on)
{
    (*form_)[kCrashRestartBox]->setChecked(on);
    showCrashRestartLabel(on ? u"待命中..."_s : u"未启用功能"_s);
}

void RunStatusPage::showCrashRestartCount(int count)
{
    showCrashRestartLabel(QString::number(count) + u"次"_s);
}

void RunStatusPage::showRestartStage(RestartStage stage)
{
    switch (stage) {
    case RestartStage::None: (*form_)[kRestartTimer]->setPeriod(0); break;
    case RestartStage::WaitingForStop: break;
    case RestartStage::WaitingForOnline: (*form_)[kRestartTimer]->setPeriod(kRestartTickMs); break;
    }
}
