/*
 * Passes a message to the tray icon's balloon; without a context or a tray icon the message is
 * dropped.
 */
#include "app/Balloon.h"
#include "app/AppContext.h"

#include "gui/TrayIcon.h"

void ShowBalloon(const QString& title, const QString& text, BalloonIcon icon, int timeoutMs)
{
    if (AppContext* g = app::context(); g && g->trayIcon)
        g->trayIcon->ShowTrayBalloon(title, text, icon, timeoutMs);
}
