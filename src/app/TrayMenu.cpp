#include "app/TrayMenu.h"

#include "app/Launcher.h"
#include "app/ServerStop.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/UnitEvent.h"
#include "gui/Form.h"
#include "gui/widgets/FormWindow.h"

#include <QAction>

using namespace Qt::StringLiterals;
using namespace forms;
namespace ev = gui::ev;

void ShowMainWindow()
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    QWidget* w = f->window();
    w->show();
    w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    w->raise();
    w->activateWindow();
}

void HideMainWindow()
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    // Minimised; the window's state change hides it to the tray when the tray is on.
    f->window()->show();
    f->window()->setWindowState(f->window()->windowState() | Qt::WindowMinimized);
}

void StopServerFromMenu()
{
    StopServer();
}

void RestartServerFromMenu()
{
    RestartServer();
}

void SetSelfUpdateRunning(gui::Form& f, bool running)
{
    f[kTrayShowItem]->setEnabled(!running);
}

void OnNotificationAreaChanged(bool available)
{
    gui::Form* f = app::mainForm();
    if (!available && f && f->window()->isHidden())
        ShowMainWindow();
}

void InstallTrayMenuHandlers(gui::EventRegistry& r)
{
    r.on(kTrayShowItem, ev::Click, [] { ShowMainWindow(); });
    r.on(kTrayHideItem, ev::Click, [] { HideMainWindow(); });
    r.on(kTrayStopItem, ev::Click, [] { StopServerFromMenu(); });
    r.on(kTrayRestartItem, ev::Click, [] { RestartServerFromMenu(); });
}
