#include "app/RunControls.h"
#include "app/AppContext.h"

#include "app/Balloon.h"
#include "app/StatusLine.h"
#include "forms/MainWindowUnits.h"
#include "gui/Colour.h"
#include "gui/Form.h"
#include "gui/ShownText.h"
#include "gui/TrayIcon.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace forms;

namespace {
void setPair(gui::Form& f, gui::ButtonRef button, gui::MenuItemRef trayItem, bool enabled)
{
    f[button]->setEnabled(enabled);
    f[trayItem]->setEnabled(enabled);
}
} // namespace

void SetServerStatus(gui::Form& f, const QString& caption, quint32 winColour)
{
    QLabel* status = f[kServerStatusLabel];
    gui::setTextColour(status, winColour);
    status->clear();
    gui::showFittedText(status, caption);
}

void SetStartControlsEnabled(gui::Form& f, bool enabled)
{
    setPair(f, kStartButton, kTrayStartItem, enabled);
}

void SetStopControlsEnabled(gui::Form& f, bool enabled)
{
    setPair(f, kStopButton, kTrayStopItem, enabled);
}

void SetRestartControlsIdle(gui::Form& f, bool idle)
{
    f[kRestartButton]->setText(idle ? u"重启服务器"_s : u"正在进行重启"_s);
    setPair(f, kRestartButton, kTrayRestartItem, idle);
}

void SetCrashRestartLabel(gui::Form& f, const QString& text)
{
    gui::showFittedText(f[kCrashRestartLabel], text);
}

void ShowStatusMessage(const QString& text)
{
    if (StatusLine* line = MainStatusLine())
        line->post(text, StatusKind::Information);
}

void ShowStatusWarning(const QString& text)
{
    if (StatusLine* line = MainStatusLine())
        line->post(text, StatusKind::Warning);
}

void ShowBalloonAndStatus(const QString& title, const QString& text, BalloonIcon icon)
{
    ShowBalloon(title, text, icon, 0);
    // Where the desktop shows no balloon the status bar has it already.
    AppContext* g = app::context();
    if (g && g->trayIcon && g->trayIcon->isAdded() && !g->trayIcon->showsBalloons())
        return;
    if (icon == BalloonWarning || icon == BalloonError)
        ShowStatusWarning(text);
    else
        ShowStatusMessage(text);
}

bool SetTaskbarProgressState(TaskbarState state)
{
    AppContext* g = app::context();
    return g && g->taskbarButton && g->taskbarButton->SetProgressState(static_cast<TaskbarState>(state));
}
