#include "app/MainWindowShell.h"
#include "config/WindowPreferences.h"

#include "app/DashboardCounts.h"
#include "app/MainWindowPages.h"
#include "app/ServerIconControls.h"
#include "app/Settings.h"
#include "app/RunControls.h"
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
#include "runtime/TaskSchedule.h"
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

// The window keeps its defined size: minimum and maximum are both that size,
// so neither the border nor maximising can change it.
void SetWindowSizeLimits(QWidget* window, int minW, int minH, int maxW, int maxH)
{
    window->setMinimumSize(minW, minH);
    window->setMaximumSize(maxW, maxH);
}

MainWindowShell* Shell()
{
    return app::page(&MainWindowPages::shell);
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

MainWindowShell::MainWindowShell(gui::EventRegistry& r, Desktop desktop, ConsoleStyle& consoleStyle,
                                 const TaskSchedule& tasks, const WindowPreferences& preferences, TrayMenu& trayMenu)
    : desktop_(desktop), consoleStyle_(consoleStyle), tasks_(tasks), preferences_(preferences), trayMenu_(trayMenu)
{
    r.on(kMainWindowUnit, ev::Created, [this] { created(); });
    r.on(kMainWindowUnit, ev::Moved, [this] { hideToTrayOnMinimise(); });
    r.on(kApplySubtitleButton, ev::Click, [this] { applyCustomSubtitle(); });
    r.on(kRestoreSubtitleButton, ev::Click, [this] { restoreSubtitle(); });
}

void MainWindowShell::attach(gui::Form& form)
{
    form_ = &form;
}

void MainWindowShell::attachToolTips()
{
    gui::Form& f = *form_;
    f[kRefreshFilesButton]->setToolTip(u"刷新当前文件列表"_s);
    f[kRefreshAddressButton]->setToolTip(u"重新获取IP地址"_s);
    f[kD64Box]->setToolTip(u"使用64位模式运行,提升性能,仅支持64位Java"_s);
    f[kDfmlBox]->setToolTip(u"使用兼容模式,无法正常使用控制台或发送命令时使用!"_s);
    f[kColouringBox]->setToolTip(u"开启后控制台文本将一些语句上色处理,更好的反馈信息"_s);
    f[kFollowScrollBox]->setToolTip(u"开启后控制台文本将自动滚动到最底部"_s);
}

void MainWindowShell::showFirstRunMessage()
{
    // Its answer is kept in config.ini. Where that file cannot be read, it
    // could not be kept either, and the message would come back at every start.
    if (!SettingsFileUsable() || !ReadSetting(setting::kFirstTime))
        return;
    gui::MessageRequest request;
    request.owner = form_->window();
    request.title = u"[Quillorn] 我的世界Velmoor 首次运行说明"_s;
    request.text = FirstRunMessageLines().join(u"\r\n"_s);
    request.buttons = gui::MsgButtons::OkCancel;
    request.icon = gui::MsgIcon::Information;
    if (gui::messageBox(request) == gui::MsgResult::Ok)
        ShellOpen(QString::fromUtf8(maker::kDonationList));
    WriteSetting(setting::kFirstTime, false);
}

void MainWindowShell::addTrayIcon()
{
    TrayIcon* tray = desktop_.trayIcon;
    if (!tray)
        return;
    QWidget* w = form_->window();
    // Balloons the desktop cannot show still reach the user in the status
    // bar. Connected first: adding the icon shows the balloons asked for
    // while the settings were applied.
    QObject::connect(tray, &TrayIcon::balloonWithoutTray, w,
                     [](const QString& title, const QString& text, BalloonIcon kind) {
                         ShowStatusOfBalloon(BalloonStatusText(title, text), kind);
                     });
    // A window hidden to the notification area comes back when the area
    // goes away; the icon itself returns with the next area.
    QObject::connect(tray, &TrayIcon::notificationAreaChanged, w,
                     [this](bool available) { trayMenu_.onNotificationAreaChanged(available); });
    tray->AddTrayIcon(w, TrayTipText());
    // The icon outlives the window: its clicks reach whichever window is loaded.
    tray->HookTrayOwner([](int message) { OnTrayIconMouse(message); }, true);
}

// Without a session bus docks are not told the progress, and the window has
// no thumbnail buttons on any desktop here; the rest of the start-up runs
// whatever the answers.
void MainWindowShell::hookTaskbarButton()
{
    TaskbarButton* button = desktop_.taskbarButton;
    if (!button)
        return;
    button->CreateTaskbarList();
    button->HookOwner(form_->window()->windowHandle());
    button->setButtonCreatedHandler([] { SetUpThumbnailButtons(); });
    button->setThumbnailClickHandler([](int id) { OnThumbnailButtonClick(id); });
    button->CreateTaskbarList();
}

// The cell colours of the plugin and mod lists.
void MainWindowShell::bindListCellColours()
{
    if (!desktop_.pluginListColours || !desktop_.modListColours)
        return;
    gui::Form& f = *form_;
    desktop_.pluginListColours->BindListView(f.window(), f[forms::kPluginList]);
    desktop_.pluginListColours->HookListView();
    desktop_.modListColours->BindListView(f.window(), f[forms::kModList]);
    desktop_.modListColours->HookListView();
}

void MainWindowShell::startTaskCountdown()
{
    if (!tasks_.isEmpty())
        (*form_)[kTaskTimer]->setPeriod(kTaskTimerPeriodMs);
}

void MainWindowShell::created()
{
    if (!form_)
        return;
    gui::Form& f = *form_;
    QWidget* w = f.window();
    UpdateInfo().LocalVersion = QString::fromUtf8(kLocalVersion);
    SetWindowSizeLimits(w, w->width(), w->height(), w->width(), w->height());
    LoadSettings();
    addTrayIcon();
    hookTaskbarButton();
    for (const gui::ListRef list : {forms::kPluginList, forms::kModList, kTaskList, kPlayerList})
        ApplyExplorerListStyle(f[list]);
    bindListCellColours();
    consoleStyle_ = BuildConsoleDefaultStyle();
    RebuildConsoleKeywordStyles(f[kColouringBox]->isChecked());
    // Server properties, tasks, the dashboard, the tip and the slogan, and the
    // resource page's address.
    LoadServerProperties(f);
    LoadTasks();
    RefreshDashboardCounts();
    RotateTips();
    PickSlogan();
    SetUpResourcePage();
    startTaskCountdown();
    attachToolTips();
    // Both are asynchronous requests.
    UpdateCheckThreadEntry();
    NoticeThreadEntry();
    showFirstRunMessage();
}

void MainWindowShell::hideToTrayOnMinimise()
{
    if (!form_)
        return;
    QWidget* w = form_->window();
    if (trayMenu_.undoMinimiseAfterShow(w))
        return;
    const bool trayShown = desktop_.trayIcon && desktop_.trayIcon->isShown();
    // Only with an icon to come back through: without a notification area the
    // window stays minimised on the taskbar.
    if (!preferences_.noTray && (w->windowState() & Qt::WindowMinimized) && trayShown)
        w->hide();
}

void MainWindowShell::onTrayIconMouse(int message)
{
    if (!form_)
        return;
    if (message == TrayIcon::kLeftButtonUp) {
        if (!preferences_.noTray)
            trayMenu_.showWindowFromTray();
    } else if (message == TrayIcon::kRightButtonUp) {
        gui::popupMenu((*form_)[kTrayMenu]);
    }
}

void MainWindowShell::applyCustomSubtitle()
{
    if (!form_)
        return;
    const QString subtitle = (*form_)[kSubtitleEdit]->text();
    form_->window()->setWindowTitle(SubtitleWindowTitle(subtitle));
    WriteSetting(setting::kSubtitle, subtitle);
}

void MainWindowShell::restoreSubtitle()
{
    if (!form_)
        return;
    form_->window()->setWindowTitle(DefaultWindowTitle());
    WriteSetting(setting::kSubtitle, QString());
}

void HandleMainWindowCreated()
{
    if (MainWindowShell* s = Shell())
        s->created();
}

void HideToTrayOnMinimise()
{
    if (MainWindowShell* s = Shell())
        s->hideToTrayOnMinimise();
}

void OnTrayIconMouse(int message)
{
    if (MainWindowShell* s = Shell())
        s->onTrayIconMouse(message);
}

void ApplyCustomSubtitle()
{
    if (MainWindowShell* s = Shell())
        s->applyCustomSubtitle();
}

void RestoreSubtitle()
{
    if (MainWindowShell* s = Shell())
        s->restoreSubtitle();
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

void UpdateCheckThreadEntry()
{
    CheckForUpdate();
}

void NoticeThreadEntry()
{
    FetchNoticeList();
}
