#include "app/RunControls.h"
#include "app/AppContext.h"

#include "app/Balloon.h"
#include "app/StatusLine.h"
#include "gui/TrayIcon.h"

using namespace Qt::StringLiterals;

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

void ShowStatusOfBalloon(const QString& text, BalloonIcon icon)
{
    if (icon == BalloonWarning || icon == BalloonError)
        ShowStatusWarning(text);
    else
        ShowStatusMessage(text);
}

void ShowBalloonAndStatus(const QString& title, const QString& text, BalloonIcon icon)
{
    ShowBalloon(title, text, icon, 0);
    // Where the desktop shows no balloon the status bar has it already.
    AppContext* g = app::context();
    if (g && g->trayIcon && g->trayIcon->isAdded() && !g->trayIcon->showsBalloons())
        return;
    ShowStatusOfBalloon(text, icon);
}

bool SetTaskbarProgressState(TaskbarState state)
{
    AppContext* g = app::context();
    return g && g->taskbarButton && g->taskbarButton->SetProgressState(static_cast<TaskbarState>(state));
}
