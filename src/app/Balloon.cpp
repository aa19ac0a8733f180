#include "app/Balloon.h"

#include "app/GlobalObjects.h"
#include "gui/TrayIcon.h"

void ShowBalloon(const QString& title, const QString& text, int kind, int timeoutMs)
{
    if (GlobalObjects* g = Globals(); g && g->trayIcon)
        g->trayIcon->ShowTrayBalloon(title, text, static_cast<BalloonIcon>(kind), timeoutMs);
}
