#include "app/MainWindowShell.h"
#include "app/AppContext.h"

#include "app/DashboardCounts.h"
#include "app/ServerIconControls.h"
#include "app/Settings.h"
#include "app/StatusLine.h"
#include "gui/ShellOpen.h"
#include "app/WindowTitles.h"
#include "app/ServerPropertiesPage.h"
#include "gui/ListViewColours.h"
#include "desktop/TaskbarButton.h"
#include "gui/TrayIcon.h"
#include "app/TrayMenu.h"
#include "desktop/TrayTexts.h"
#include "web/MakerAddresses.h"
#include "forms/WindowDefinitions.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/UnitEvent.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/widgets/FormWindow.h"
#include "gui/widgets/ListView.h"
#include "gui/widgets/PictureButton.h"
#include "gui/widgets/Timer.h"
#include "runtime/ConsoleColouring.h"
#include "app/ConsoleOutput.h"
#include "runtime/ConsoleStyles.h"
#include "app/ServerStop.h"
#include "app/TaskFile.h"
#include "app/Notices.h"
#include "app/UpdateCheck.h"
#include "web/UpdateInfo.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

using namespace Qt::StringLiterals;
using namespace forms;
namespace ev = gui::ev;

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
    gui::Form& f = form();
    f[kRefreshFilesButton]->setToolTip(u"刷新当前文件列表"_s);
    f[kRefreshAddressButton]->setToolTip(u"重新获取IP地址"_s);
    f[kD64Box]->setToolTip(u"使用64位模式运行,提升性能,仅支持64位Java"_s);
    f[kDfmlBox]->setToolTip(u"使用兼容模式,无法正常使用控制台或发送命令时使用!"_s);
    f[kColouringBox]->setToolTip(u"开启后控制台文本将一些语句上色处理,更好的反馈信息"_s);
    f[kFollowScrollBox]->setToolTip(u"开启后控制台文本将自动滚动到最底部"_s);
}

void showFirstRunMessage()
{
    // Its answer is kept in config.ini. Where that file cannot be read, it
    // could not be kept either, and the message would come back at every start.
    if (!SettingsFileUsable() || !ReadSetting(setting::kFirstTime))
        return;
    gui::MessageRequest request;
    request.owner = form().window();
    request.title = u"[Quillorn] 我的世界Velmoor 首次运行说明"_s;
    request.text = FirstRunMessageLines().join(u"\r\n"_s);
    request.buttons = gui::MsgButtons::OkCancel;
    request.icon = gui::MsgIcon::Information;
    if (gui::messageBox(request) == gui::MsgResult::Ok)
        ShellOpen(QString::fromUtf8(maker::kDonationList));
    WriteSetting(setting::kFirstTime, false);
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

namespace {

// The steps of HandleMainWindowCreated, in the order it takes them.

void setOwnVersion()
{
    UpdateInfo().LocalVersion = QString::fromUtf8(kLocalVersion);
}

void fixWindowSize(QWidget* w)
{
    SetWindowSizeLimits(w, w->width(), w->height(), w->width(), w->height());
}

void addTrayIcon(AppContext* g, QWidget* w)
{
    if (!g || !g->trayIcon)
        return;
    // Balloons the desktop cannot show still reach the user in the status
    // bar. Connected first: adding the icon shows the balloons asked for
    // while the settings were applied.
    QObject::connect(g->trayIcon.get(), &TrayIcon::balloonWithoutTray, w,
                     [](const QString& title, const QString& text, BalloonIcon kind) {
                         const bool warning = kind == BalloonWarning || kind == BalloonError;
                         if (StatusLine* line = MainStatusLine())
                             line->post(BalloonStatusText(title, text),
                                        warning ? StatusKind::Warning : StatusKind::Information);
                     });
    // A window hidden to the notification area comes back when the area
    // goes away; the icon itself returns with the next area.
    QObject::connect(g->trayIcon.get(), &TrayIcon::notificationAreaChanged, w, &OnNotificationAreaChanged);
    g->trayIcon->AddTrayIcon(w, TrayTipText());
    g->trayIcon->HookTrayOwner([](int message) { OnTrayIconMouse(message); }, true);
}

// Without a session bus docks are not told the progress, and the window has
// no thumbnail buttons on any desktop here; the rest of the start-up runs
// whatever the answers.
void hookTaskbarButton(AppContext* g, QWidget* w)
{
    if (!g || !g->taskbarButton)
        return;
    g->taskbarButton->CreateTaskbarList();
    g->taskbarButton->HookOwner(w->windowHandle());
    g->taskbarButton->setButtonCreatedHandler([] { SetUpThumbnailButtons(); });
    g->taskbarButton->setThumbnailClickHandler([](int id) { OnThumbnailButtonClick(id); });
    g->taskbarButton->CreateTaskbarList();
}

void applyListStyles(gui::Form& f)
{
    for (const gui::ListRef list : {forms::kPluginList, forms::kModList, kTaskList, kPlayerList})
        ApplyExplorerListStyle(f[list]);
}

// The cell colours of the plugin and mod lists.
void bindListCellColours(AppContext* g, gui::Form& f, QWidget* w)
{
    if (!g || !g->pluginListColours || !g->modListColours)
        return;
    g->pluginListColours->BindListView(w, f[forms::kPluginList]);
    g->pluginListColours->HookListView();
    g->modListColours->BindListView(w, f[forms::kModList]);
    g->modListColours->HookListView();
}

void buildConsoleStyles(AppContext* g, gui::Form& f)
{
    if (g)
        g->consoleStyle = BuildConsoleDefaultStyle();
    RebuildConsoleKeywordStyles(f[kColouringBox]->isChecked());
}

// Server properties, tasks, the dashboard, the tip and the slogan, and the
// resource page's address.
void fillPages(gui::Form& f)
{
    LoadServerProperties(f);
    LoadTasks();
    RefreshDashboardCounts();
    RotateTips();
    PickSlogan();
    SetUpResourcePage();
}

void startTaskCountdown(gui::Form& f)
{
    if (f[kTaskList]->rowCount() > 0)
        f[kTaskTimer]->setPeriod(1000);
}

// Both are asynchronous requests.
void requestUpdateAndNotices()
{
    UpdateCheckThreadEntry();
    NoticeThreadEntry();
}

} // namespace

void HandleMainWindowCreated()
{
    gui::Form& f = form();
    AppContext* g = app::context();
    QWidget* w = f.window();
    setOwnVersion();
    fixWindowSize(w);
    LoadSettings();
    addTrayIcon(g, w);
    hookTaskbarButton(g, w);
    applyListStyles(f);
    bindListCellColours(g, f, w);
    buildConsoleStyles(g, f);
    fillPages(f);
    startTaskCountdown(f);
    attachToolTips();
    requestUpdateAndNotices();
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
    AppContext* g = app::context();
    const bool trayShown = g && g->trayIcon && g->trayIcon->isShown();
    // Only with an icon to come back through: without a notification area the
    // window stays minimised on the taskbar.
    if (!(*f)[kNoTrayBox]->isChecked() && (w->windowState() & Qt::WindowMinimized) && trayShown)
        w->hide();
}

void OnTrayIconMouse(int message)
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    if (message == TrayIcon::kLeftButtonUp) {
        if (!(*f)[kNoTrayBox]->isChecked())
            ShowMainWindowFromTray();
    } else if (message == TrayIcon::kRightButtonUp) {
        gui::popupMenu((*f)[kTrayMenu]);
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
    const QString subtitle = form()[kSubtitleEdit]->text();
    form().window()->setWindowTitle(SubtitleWindowTitle(subtitle));
    WriteSetting(setting::kSubtitle, subtitle);
}

void RestoreSubtitle()
{
    form().window()->setWindowTitle(DefaultWindowTitle());
    WriteSetting(setting::kSubtitle, QString());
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
    r.on(kMainWindowUnit, ev::Created, [] { HandleMainWindowCreated(); });
    r.on(kMainWindowUnit, ev::Moved, [] { HideToTrayOnMinimise(); });
    r.on(kApplySubtitleButton, ev::Click, [] { ApplyCustomSubtitle(); });
    r.on(kRestoreSubtitleButton, ev::Click, [] { RestoreSubtitle(); });
}
