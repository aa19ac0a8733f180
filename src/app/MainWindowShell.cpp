#include "app/MainWindowShell.h"

#include "app/DashboardCounts.h"
#include "app/Launcher.h"
#include "app/Settings.h"
#include "gui/ShellOpen.h"
#include "app/WindowTitles.h"
#include "config/ServerProperties.h"
#include "app/GlobalObjects.h"
#include "gui/ListViewColours.h"
#include "desktop/TaskbarButton.h"
#include "gui/TrayIcon.h"
#include "app/TrayMenu.h"
#include "desktop/TrayTexts.h"
#include "web/MakerAddresses.h"
#include "forms/WindowDefinitions.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/widgets/FormWindow.h"
#include "gui/widgets/ListView.h"
#include "gui/widgets/StatusBar.h"
#include "gui/widgets/Timer.h"
#include "runtime/ConsoleColouring.h"
#include "runtime/ConsoleOutput.h"
#include "runtime/ConsoleStyles.h"
#include "app/ServerStop.h"
#include "runtime/TaskStore.h"
#include "app/Notices.h"
#include "app/UpdateCheck.h"
#include "web/UpdateInfo.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

gui::Form& form()
{
    return *app::mainForm();
}

// The window keeps its defined size: minimum and maximum are both that size,
// so neither the border nor maximising can change it.
void SetWindowSizeLimits(QWidget* window, int minW, int minH, int maxW, int maxH)
{
    window->setMinimumSize(minW, minH);
    window->setMaximumSize(maxW, maxH);
}

void attachToolTips()
{
    struct Tip {
        const char* unit;
        const char* text;
    };
    static const Tip tips[] = {
        {"图形按钮_刷新文件管理列表", "刷新当前文件列表"},
        {"图形按钮_仪表盘刷新IP地址", "重新获取IP地址"},
        {"选择框_d64模式", "使用64位模式运行,提升性能,仅支持64位Java"},
        {"选择框_dfml模式", "使用兼容模式,无法正常使用控制台或发送命令时使用!"},
        {"选择框_文本上色", "开启后控制台文本将一些语句上色处理,更好的反馈信息"},
        {"选择框_跟随滚动", "开启后控制台文本将自动滚动到最底部"},
    };
    for (const Tip& t : tips)
        if (QWidget* w = form().widget(QString::fromUtf8(t.unit)))
            w->setToolTip(QString::fromUtf8(t.text));
}

void showFirstRunMessage()
{
    // Its answer is kept in config.ini. Where that file cannot be read, it
    // could not be kept either, and the message would come back at every start.
    if (!SettingsFileUsable() || ReadSetting(u"Window"_s, u"Firsttime"_s, u"true"_s) == u"false"_s)
        return;
    gui::MessageRequest request;
    request.owner = form().window();
    request.title = u"[Quillorn] 我的世界Velmoor 首次运行说明"_s;
    request.text = FirstRunMessageLines().join(u"\r\n"_s);
    request.buttons = gui::MsgButtons::OkCancel;
    request.icon = gui::MsgIcon::Information;
    if (gui::messageBox(request) == gui::MsgResult::Ok)
        ShellOpen(QString::fromUtf8(maker::kDonationList));
    WriteSetting(u"Window"_s, u"Firsttime"_s, u"false"_s);
}

} // namespace

QStringList FirstRunMessageLines()
{
    return {
        u"你好，感谢您选择使用我们的软件"_s,
        u"我们的软件将一直 免费 提供使用直到倒闭。"_s,
        QString(),
        u"我们开发的所有软件均可在"_s,
        QString::fromUtf8(maker::kSite),
        u"上下载与更新"_s,
        QString(),
        u"软件使用的教程也可以在"_s,
        QString::fromUtf8(maker::kDocsSite),
        u"上找到与查看"_s,
        QString(),
        u"由于工作室拥有多款软件，站点/更新服务器，每月都有固定开销"_s,
        u"如果您有能力，可以选择赞助我们，我们同时会列出您的慷慨捐助"_s,
        QString(),
        u"点击 [确定] 打开捐赠页面 并 进入软件"_s,
        u"点击 [取消] 关闭此弹窗 并 进入软件"_s,
        QString(),
        u"*本弹窗仅在首次运行时显示"_s,
    };
}

void HandleMainWindowCreated()
{
    gui::Form& f = form();
    GlobalObjects* g = Globals();

    // 1. Own version.
    UpdateInfo().LocalVersion = QString::fromUtf8(kLocalVersion);

    // 2. Fixed size.
    QWidget* w = f.window();
    SetWindowSizeLimits(w, w->width(), w->height(), w->width(), w->height());

    // 3. Settings.
    LoadSettings();

    // 4. Notification icon.
    if (g && g->trayIcon) {
        // Balloons the desktop cannot show still reach the user in the status
        // bar. Connected first: adding the icon shows the balloons asked for
        // while the settings were applied.
        QObject::connect(g->trayIcon.get(), &TrayIcon::balloonWithoutTray, w, [](const QString&, const QString& text) {
            if (gui::Form* mf = app::mainForm())
                mf->statusBar(u"状态条_信息"_s)->setSectionText(1, QString(text).replace(u"\r\n"_s, u" "_s));
        });
        // A window hidden to the notification area comes back when the area
        // goes away; the icon itself returns with the next area.
        QObject::connect(g->trayIcon.get(), &TrayIcon::notificationAreaChanged, w, &OnNotificationAreaChanged);
        g->trayIcon->AddTrayIcon(w, TrayTipText());
        g->trayIcon->HookTrayOwner([](int message) { OnTrayIconMouse(message); }, true);
    }

    // 5. Taskbar button. Without a session bus docks are not told the
    // progress and the window has no thumbnail buttons on any desktop here;
    // the rest of the start-up runs whatever the answers.
    if (g && g->taskbarButton) {
        g->taskbarButton->CreateTaskbarList();
        g->taskbarButton->HookOwner(w->windowHandle());
        g->taskbarButton->setButtonCreatedHandler([] { SetUpThumbnailButtons(); });
        g->taskbarButton->setThumbnailClickHandler([](int id) { OnThumbnailButtonClick(id); });
        g->taskbarButton->CreateTaskbarList();
    }

    // 6. List look.
    for (const char* list : {"超级列表框_插件列表", "超级列表框_模组列表", "超级列表框_计划任务", "超级列表框_玩家列表"})
        ApplyExplorerListStyle(f.list(QString::fromUtf8(list)));

    // 7. Cell colours of the plugin and mod lists.
    if (g && g->pluginListColours && g->modListColours) {
        g->pluginListColours->BindListView(w, f.list(u"超级列表框_插件列表"_s));
        g->pluginListColours->HookListView();
        g->modListColours->BindListView(w, f.list(u"超级列表框_模组列表"_s));
        g->modListColours->HookListView();
    }

    // 8.-9. Console styles.
    ConsoleDefaultStyle() = BuildConsoleDefaultStyle();
    RebuildConsoleKeywordStyles(f.checkBox(u"选择框_文本上色"_s)->isChecked());

    // 10. Server properties, tasks, dashboard, tip and slogan.
    LoadServerProperties();
    LoadTasks();
    RefreshDashboardCounts();
    RotateTips();
    PickSlogan();

    // 11. Task countdown.
    if (f.list(u"超级列表框_计划任务"_s)->rowCount() > 0)
        f.timer(u"时钟_计划任务"_s)->setPeriod(1000);

    // 12. Tool tips.
    attachToolTips();

    // 13. Update check and notices (asynchronous requests).
    UpdateCheckThreadEntry();
    NoticeThreadEntry();

    // 14. First run.
    showFirstRunMessage();
}

void HideToTrayOnMinimise()
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    QWidget* w = f->window();
    if (UndoMinimiseAfterShow(w))
        return;
    GlobalObjects* g = Globals();
    const bool trayShown = g && g->trayIcon && g->trayIcon->isShown();
    // Only with an icon to come back through: without a notification area the
    // window stays minimised on the taskbar.
    if (!f->checkBox(u"选择框_禁止托盘"_s)->isChecked() && (w->windowState() & Qt::WindowMinimized) && trayShown)
        w->hide();
}

void OnTrayIconMouse(int message)
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    if (message == TrayIcon::kLeftButtonUp) {
        if (!f->checkBox(u"选择框_禁止托盘"_s)->isChecked())
            ShowMainWindow();
    } else if (message == TrayIcon::kRightButtonUp) {
        gui::popupMenu(f->popup(u"托盘菜单"_s));
    }
}

void ApplyExplorerListStyle(gui::ListView* list)
{
    if (!list)
        return;
    // Full-row selection and flicker-free drawing; grid lines and check boxes
    // stay as the list was defined.
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAllColumnsShowFocus(true);
    list->setMouseTracking(true);
    list->setGridLines(list->gridLines());
    list->setRowCheckBoxes(list->rowCheckBoxes());
}

void ApplyCustomSubtitle()
{
    const QString subtitle = form().edit(u"编辑框_自定义副标题"_s)->text();
    form().window()->setWindowTitle(SubtitleWindowTitle(subtitle));
    WriteSetting(u"Window"_s, u"Subtitle"_s, subtitle);
}

void RestoreSubtitle()
{
    form().window()->setWindowTitle(DefaultWindowTitle());
    WriteSetting(u"Window"_s, u"Subtitle"_s, QString());
}

void UpdateCheckThreadEntry()
{
    CheckForUpdate();
}

void NoticeThreadEntry()
{
    FetchNoticeList();
}

void InstallMainWindowHandlers(gui::EventRegistry& r)
{
    const QString window = QString::fromUtf8(forms::kMainWindow);
    r.on(window, 0, [] { HandleMainWindowCreated(); });
    r.on(window, 3, [] { HideToTrayOnMinimise(); });
    r.on(u"按钮_应用自定义副标题"_s, 0, [] { ApplyCustomSubtitle(); });
    r.on(u"按钮_还原自定义副标题"_s, 0, [] { RestoreSubtitle(); });
}
