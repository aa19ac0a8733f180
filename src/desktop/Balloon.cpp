/*
 * Hands the message to the tray icon, or drops it silently while there is none.
 */
#include "desktop/Balloon.h"

#include "desktop/GlobalObjects.h"
#include "desktop/TrayIcon.h"

void ShowBalloon(const QString& title, const QString& text, int kind, int timeoutMs)
{
    if (GlobalObjects* g = Globals(); g && g->trayIcon)
        g->trayIcon->ShowTrayBalloon(title, text, kind, timeoutMs);
}
