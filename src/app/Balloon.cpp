#include "app/Balloon.h"

#include "app/GlobalObjects.h"
#include "gui/TrayIcon.h"

void ShowBalloon(const QString& title, const QString& text, BalloonIcon icon, int timeoutMs)
{
    if (GlobalObjects* g = Globals(); g && g->trayIcon)
        g->trayIcon->ShowTrayBalloon(title, text, icon, timeoutMs);
}
