/*
 * Decides whether the program may close, by asking if the server process still runs. The window's
 * may-close event and the tray's exit item both come to a WindowGuards object. Two free functions
 * lead to the same object, and fall back to the bare process check when there is none.
 */
#include "app/WindowGuards.h"

#include "app/AppContext.h"
#include "app/MainWindowPages.h"
#include "app/ServerStart.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/ExitRoutines.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/TrayIcon.h"
#include "gui/UnitEvent.h"
#include "gui/widgets/FormWindow.h"

using namespace Qt::StringLiterals;
using namespace forms;
namespace ev = gui::ev;

namespace {

WindowGuards* Guards()
{
    return app::page(&MainWindowPages::windowGuards);
}

// While a server runs this only warns and returns, so callers must not count on the program having
// ended.
void EndProgram(TrayIcon* trayIcon)
{
    if (ServerProcessRunning()) {
        WarnServerRuns(nullptr);
        return;
    }
    // The icon has to go before endProgram(), and there may be none.
    if (trayIcon)
        trayIcon->RemoveTrayIcon();
    gui::endProgram(0);
}

} // namespace

void WarnServerRuns(QWidget* owner)
{
    gui::MessageRequest box;
    box.owner = owner;
    box.title = u"危险操作!"_s;
    box.text = u"请先关闭服务器后再关闭本软件\r\n强制退出本软件将导致服务端依旧运行且无法控制,导致数据丢失!"_s;
    box.buttons = gui::MsgButtons::Ok;
    box.icon = gui::MsgIcon::Warning;
    gui::messageBox(box);
}

WindowGuards::WindowGuards(gui::EventRegistry& r, TrayIcon* trayIcon) : trayIcon_(trayIcon)
{
    r.on(kTrayExitItem, ev::Click, [this] { exitFromMenu(); });
    // The event asks whether to refuse, the reverse of mayClose().
    r.on(kMainWindowUnit, ev::MayClose,
         gui::EventRegistry::Handler([this](gui::UnitEvent& e) { e.refuse = !mayClose(); }));
}

void WindowGuards::attach(gui::Form& form)
{
    form_ = &form;
}

bool WindowGuards::mayClose()
{
    if (!ServerProcessRunning())
        return true;
    // Before attach() the warning simply has no owner.
    WarnServerRuns(form_ ? form_->window() : nullptr);
    return false;
}

void WindowGuards::exitFromMenu()
{
    EndProgram(trayIcon_);
}

bool GuardWindowClose()
{
    if (WindowGuards* g = Guards())
        return g->mayClose();
    // Without guards a running server still blocks closing, but no warning is shown.
    return !ServerProcessRunning();
}

void OnExitMenuClick()
{
    if (WindowGuards* g = Guards()) {
        g->exitFromMenu();
        return;
    }
    AppContext* c = app::context();
    EndProgram(c ? c->trayIcon.get() : nullptr);
}
