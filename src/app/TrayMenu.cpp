#include "app/TrayMenu.h"
#include "app/AppContext.h"

#include "app/ServerStop.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/UnitEvent.h"
#include "gui/Form.h"
#include "gui/widgets/FormWindow.h"

#include <QAction>
#include <QElapsedTimer>
#include <QPointer>

using namespace Qt::StringLiterals;
using namespace forms;
namespace ev = gui::ev;

namespace {
// A window hidden while it was minimised keeps that state with the desktop: it
// can come back minimised when it is shown, which the desktop reports a moment
// later. A minimise reported that soon after showing is undone, not followed.
constexpr int kShowSettleMs = 1500;
} // namespace

void ShowMainWindow()
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    QWidget* w = f->window();
    if (AppContext* c = app::context(); c && w->isHidden()) {
        c->windowShownFromHidden = w;
        c->windowShownAt.start();
    }
    w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    w->show();
    w->raise();
    w->activateWindow();
}

bool UndoMinimiseAfterShow(QWidget* w)
{
    AppContext* c = app::context();
    if (!c || w != c->windowShownFromHidden || !c->windowShownAt.isValid()
        || c->windowShownAt.elapsed() > kShowSettleMs || !(w->windowState() & Qt::WindowMinimized))
        return false;
    c->windowShownAt.invalidate();
    w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    return true;
}

void ShowMainWindowFromTray()
{
    gui::Form* f = app::mainForm();
    if (f && (*f)[kTrayShowItem]->isEnabled())
        ShowMainWindow();
}

void HideMainWindow()
{
    gui::Form* f = app::mainForm();
    // A hidden window is out of sight already; showing it minimised would put
    // it back on the taskbar (and a self-update keeps it hidden on purpose).
    if (!f || f->window()->isHidden())
        return;
    if (AppContext* c = app::context())
        c->windowShownAt.invalidate();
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
        ShowMainWindowFromTray();
}

void InstallTrayMenuHandlers(gui::EventRegistry& r)
{
    r.on(kTrayShowItem, ev::Click, [] { ShowMainWindow(); });
    r.on(kTrayHideItem, ev::Click, [] { HideMainWindow(); });
    r.on(kTrayStopItem, ev::Click, [] { StopServerFromMenu(); });
    r.on(kTrayRestartItem, ev::Click, [] { RestartServerFromMenu(); });
}
