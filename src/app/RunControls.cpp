#include "app/RunControls.h"

#include "app/Launcher.h"
#include "app/Balloon.h"
#include "app/GlobalObjects.h"
#include "desktop/TaskbarButton.h"
#include "gui/Colour.h"
#include "gui/Form.h"
#include "gui/widgets/StatusBar.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
void setPair(const QString& button, const QString& trayItem, bool enabled)
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    f->button(button)->setEnabled(enabled);
    f->menuItem(u"托盘菜单"_s, trayItem)->setEnabled(enabled);
}
} // namespace

void SetServerStatus(const QString& caption, quint32 winColour)
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    QLabel* status = f->label(u"透明标签_服务器状态"_s);
    gui::setTextColour(status, winColour);
    status->clear();
    status->setText(caption);
}

void SetStartControlsEnabled(bool enabled)
{
    setPair(u"按钮_开启服务器"_s, u"开启服务器"_s, enabled);
}

void SetStopControlsEnabled(bool enabled)
{
    setPair(u"按钮_关闭服务器"_s, u"关闭服务器"_s, enabled);
}

void SetRestartControlsIdle(bool idle)
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    f->button(u"按钮_重启服务器"_s)->setText(idle ? u"重启服务器"_s : u"正在进行重启"_s);
    setPair(u"按钮_重启服务器"_s, u"重启服务器"_s, idle);
}

bool RestartControlsIdle()
{
    gui::Form* f = app::mainForm();
    return f && f->button(u"按钮_重启服务器"_s)->text() == u"重启服务器"_s;
}

void SetCrashRestartLabel(const QString& text)
{
    if (gui::Form* f = app::mainForm())
        f->label(u"透明标签_仪表盘崩溃重启"_s)->setText(text);
}

void ShowStatusMessage(const QString& text)
{
    if (gui::Form* f = app::mainForm())
        f->statusBar(u"状态条_信息"_s)->setSectionText(1, text);
}

void ShowBalloonAndStatus(const QString& title, const QString& text, int kind)
{
    ShowBalloon(title, text, kind, 0);
    ShowStatusMessage(text);
}

bool SetTaskbarProgressState(int state)
{
    GlobalObjects* g = Globals();
    return g && g->taskbarButton && g->taskbarButton->SetProgressState(static_cast<TaskbarState>(state));
}
