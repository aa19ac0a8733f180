#include "app/WindowGuards.h"
#include "app/AppContext.h"

#include "gui/TrayIcon.h"
#include "gui/ExitRoutines.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/widgets/FormWindow.h"
#include "app/ServerStart.h"

using namespace Qt::StringLiterals;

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

// The guards look at the child itself: a run that the console reported as
// failed (a taken port, say) may still have its server running.
bool GuardWindowClose()
{
    if (!ServerProcessRunning())
        return true;
    gui::Form* f = app::mainForm();
    WarnServerRuns(f ? f->window() : nullptr);
    return false;
}

void OnExitMenuClick()
{
    if (ServerProcessRunning()) {
        WarnServerRuns(nullptr);
        return;
    }
    if (AppContext* g = app::context(); g && g->trayIcon)
        g->trayIcon->RemoveTrayIcon();
    gui::endProgram(0);
}
