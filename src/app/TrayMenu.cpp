#include "app/TrayMenu.h"

#include "app/MainWindowPages.h"
#include "app/ServerStop.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/UnitEvent.h"
#include "gui/widgets/FormWindow.h"

#include <QAction>

using namespace forms;
namespace ev = gui::ev;

namespace {

// A window hidden while it was minimised keeps that state with the desktop: it
// can come back minimised when it is shown, which the desktop reports a moment
// later. A minimise reported that soon after showing is undone, not followed.
constexpr int kShowSettleMs = 1500;

TrayMenu* Menu()
{
    return app::page(&MainWindowPages::trayMenu);
}

} // namespace

TrayMenu::TrayMenu(gui::EventRegistry& r)
{
    r.on(kTrayShowItem, ev::Click, [this] { showWindow(); });
    r.on(kTrayHideItem, ev::Click, [this] { hideWindow(); });
    r.on(kTrayStopItem, ev::Click, [] { StopServerFromMenu(); });
    r.on(kTrayRestartItem, ev::Click, [] { RestartServerFromMenu(); });
}

void TrayMenu::attach(gui::Form& form)
{
    form_ = &form;
}

void TrayMenu::showWindow()
{
    if (!form_)
        return;
    QWidget* w = form_->window();
    if (w->isHidden()) {
        shownFromHidden_ = w;
        shownAt_.start();
    }
    w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    w->show();
    w->raise();
    w->activateWindow();
}

bool TrayMenu::undoMinimiseAfterShow(QWidget* w)
{
    if (w != shownFromHidden_ || !shownAt_.isValid() || shownAt_.elapsed() > kShowSettleMs
        || !(w->windowState() & Qt::WindowMinimized))
        return false;
    shownAt_.invalidate();
    w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    return true;
}

void TrayMenu::showWindowFromTray()
{
    if (form_ && (*form_)[kTrayShowItem]->isEnabled())
        showWindow();
}

void TrayMenu::hideWindow()
{
    // A hidden window is out of sight already; showing it minimised would put
    // it back on the taskbar (and a self-update keeps it hidden on purpose).
    if (!form_ || form_->window()->isHidden())
        return;
    shownAt_.invalidate();
    // Minimised; the window's state change hides it to the tray when the tray is on.
    QWidget* w = form_->window();
    w->show();
    w->setWindowState(w->windowState() | Qt::WindowMinimized);
}

void TrayMenu::onNotificationAreaChanged(bool available)
{
    if (!available && form_ && form_->window()->isHidden())
        showWindowFromTray();
}

void ShowMainWindow()
{
    if (TrayMenu* m = Menu())
        m->showWindow();
}

void HideMainWindow()
{
    if (TrayMenu* m = Menu())
        m->hideWindow();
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
