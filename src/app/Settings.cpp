#include "app/Settings.h"

#include "app/Launcher.h"
#include "core/ProgramFolder.h"
#include "core/TextEncoding.h"
#include "app/WindowTitles.h"
#include "app/Balloon.h"
#include "app/DirectoryTree.h"
#include "app/ModManager.h"
#include "app/PluginManager.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/UnitEvent.h"
#include "gui/Form.h"
#include "gui/widgets/FormWindow.h"
#include "gui/widgets/ListView.h"
#include "gui/widgets/TabControl.h"
#include "runtime/LaunchCommand.h"
#include "app/LaunchSettings.h"
#include "app/RunControls.h"
#include "app/ServerStart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace forms;
namespace ev = gui::ev;

void ReportSettingStored(bool stored)
{
    if (!stored)
        ShowStatusMessage(kSettingNotSavedMessage);
}

namespace {

gui::Form& form()
{
    return *app::mainForm();
}

void setAlwaysOnTop(bool on)
{
    QWidget* w = form().window();
    if (bool(w->windowFlags() & Qt::WindowStaysOnTopHint) == on)
        return;
    const bool wasVisible = w->isVisible();
    w->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    // Changing a window flag hides the window; bring it back as it was.
    if (wasVisible)
        w->show();
}

void checkOne(const QString& checked, const QString& unchecked)
{
    form().radio(checked)->setChecked(true);
    form().radio(unchecked)->setChecked(false);
}

// The steps of LoadSettings, in the order it takes them.

// A file that is no settings file reads as the defaults throughout; the user
// is told once.
void reportUnusableFile()
{
    if (!SettingsFileUsable())
        ShowStatusMessage(kSettingsFileUnusableMessage);
}

// The directory tree's buttons, then (read again) the box that shows them.
void loadFileTreeFold(gui::Form& f)
{
    f.tree(u"树型框_目录结构图"_s)->setRootIsDecorated(ReadSetting(setting::kFileTreeFold));
    f.checkBox(u"选择框_结构图显示加减框"_s)->setChecked(ReadSetting(setting::kFileTreeFold));
}

void loadFilePage(gui::Form& f)
{
    const int page = ReadSetting(setting::kFilePage);
    f.tab(u"选择夹_文件管理"_s)->setCurrentIndex(page);
    switch (page) {
    case 0:
    case 3: ListPlugins(false); break;
    case 1: RefreshModList(false); break;
    case 2: ReloadDirectoryTree(form()); break;
    default: break;
    }
}

// How task countdowns are kept.
void loadCountdownSaveType(gui::Form& f)
{
    switch (ReadSetting(setting::kCountdownSaveType)) {
    case CountdownSaveType::KeepAll: f.radio(u"单选框_计划任务_保留全部时间"_s)->setChecked(true); break;
    case CountdownSaveType::ResetAll: f.radio(u"单选框_计划任务_全部重新计时"_s)->setChecked(true); break;
    case CountdownSaveType::KeepPaused: f.radio(u"单选框_计划任务_保留暂停时间"_s)->setChecked(true); break;
    }
}

// A saved custom core that is gone falls back to the default core.
void loadCore(gui::Form& f)
{
    const QString core = ReadSetting(setting::kCoreName);
    const QString defaultCore = DefaultValue(setting::kCoreName);
    if (!QFileInfo::exists(ServerFolder() + core) && core != defaultCore) {
        f.combo(u"组合框_服务端核心列表"_s)->setCurrentIndex(0);
        ShowBalloon(u"提示"_s, u"原自定义核心已不存在与服务端文件夹中,已切换为默认Start.jar核心"_s, BalloonError, 0);
        WriteSetting(setting::kCoreName, defaultCore);
    } else {
        FillCoreList();
    }
}

// Extra parameters, the two modes and the memory sizes.
void loadLaunchOptions(gui::Form& f)
{
    f.edit(u"编辑框_额外启动参数"_s)->setText(ReadSetting(setting::kCoreParameter));
    f.checkBox(u"选择框_d64模式"_s)->setChecked(ReadSetting(setting::kModeD64));
    f.checkBox(u"选择框_dfml模式"_s)->setChecked(ReadSetting(setting::kModeDfml));
    f.edit(u"编辑框_最大内存"_s)->setText(MemoryValueFromSetting(ReadSetting(setting::kMaxMemory)));
    f.edit(u"编辑框_最小内存"_s)->setText(MemoryValueFromSetting(ReadSetting(setting::kMinMemory)));
}

// Exactly "G" selects G.
void loadMemoryUnit(gui::Form& f)
{
    f.combo(u"组合框_内存单位"_s)->setCurrentIndex(ReadSetting(setting::kMemoryUnit) == u"G"_s ? 1 : 0);
}

// The defined list stays unless the file names any commands.
void loadQuickCommands(gui::Form& f)
{
    const QString commands = ReadSetting(setting::kQuickCommands);
    if (commands.isEmpty())
        return;
    QComboBox* quick = f.combo(u"组合框_快捷命令"_s);
    quick->clear();
    for (const QString& piece : SplitText(commands, u";"_s))
        if (!piece.isEmpty())
            quick->addItem(piece);
    quick->setCurrentIndex(0);
}

// Always on top, no tray icon, and starting the server with the launcher.
void loadWindowBehaviour(gui::Form& f)
{
    setAlwaysOnTop(ReadSetting(setting::kAlwaysOnTop));
    f.checkBox(u"选择框_窗口置顶"_s)->setChecked(ReadSetting(setting::kAlwaysOnTop));
    f.checkBox(u"选择框_禁止托盘"_s)->setChecked(ReadSetting(setting::kNoTray));
    gui::CheckBox* openRun = f.checkBox(u"选择框_启动自动开服"_s);
    openRun->setChecked(ReadSetting(setting::kOpenRun));
    if (openRun->isChecked()) {
        // Started once the window's created handler has finished, so the tray
        // icon and the console styles exist when the server comes up.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { StartServer(); }, Qt::QueuedConnection);
    }
}

// The value format of server.properties.
void loadPropertiesFormat()
{
    if (ReadSetting(setting::kPropertiesFormat) == PropertiesFormat::Numeric)
        checkOne(u"单选框_数字格式配置文件"_s, u"单选框_英文格式配置文件"_s);
    else
        checkOne(u"单选框_英文格式配置文件"_s, u"单选框_数字格式配置文件"_s);
}

// The encoding of commands sent to the server.
void loadCommandEncoding()
{
    if (ReadSetting(setting::kCommandEncoding) == CommandEncoding::Gbk)
        checkOne(u"单选框_使用GB2312编码"_s, u"单选框_使用UTF8编码"_s);
    else
        checkOne(u"单选框_使用UTF8编码"_s, u"单选框_使用GB2312编码"_s);
}

void loadSubtitle(gui::Form& f)
{
    const QString subtitle = ReadSetting(setting::kSubtitle);
    if (subtitle.isEmpty())
        return;
    f.window()->setWindowTitle(SubtitleWindowTitle(subtitle));
    f.edit(u"编辑框_自定义副标题"_s)->setText(subtitle);
}

} // namespace

void LoadSettings()
{
    gui::Form& f = form();
    reportUnusableFile();
    loadFileTreeFold(f);
    loadFilePage(f);
    loadCountdownSaveType(f);
    FillJavaList();
    loadCore(f);
    loadLaunchOptions(f);
    loadMemoryUnit(f);
    loadQuickCommands(f);
    loadWindowBehaviour(f);
    loadPropertiesFormat();
    loadCommandEncoding();
    loadSubtitle(f);
}

namespace {

bool checked(const QString& box)
{
    return form().checkBox(box)->isChecked();
}

void writeCountdownSaveType()
{
    CountdownSaveType value = CountdownSaveType::KeepPaused;
    if (form().radio(u"单选框_计划任务_保留暂停时间"_s)->isChecked())
        value = CountdownSaveType::KeepPaused;
    else if (form().radio(u"单选框_计划任务_保留全部时间"_s)->isChecked())
        value = CountdownSaveType::KeepAll;
    else if (form().radio(u"单选框_计划任务_全部重新计时"_s)->isChecked())
        value = CountdownSaveType::ResetAll;
    WriteSetting(setting::kCountdownSaveType, value);
}

// The two mode boxes exclude each other; both states are stored on every click.
void writeModes(const QString& clicked, const QString& other, bool d64First)
{
    if (checked(clicked))
        form().checkBox(other)->setChecked(false);
    const bool d64 = checked(u"选择框_d64模式"_s);
    const bool dfml = checked(u"选择框_dfml模式"_s);
    if (d64First) {
        WriteSetting(setting::kModeD64, d64);
        WriteSetting(setting::kModeDfml, dfml);
    } else {
        WriteSetting(setting::kModeDfml, dfml);
        WriteSetting(setting::kModeD64, d64);
    }
}

void showFilePage(int page)
{
    form().checkBox(u"选择框_结构图显示加减框"_s)->setVisible(page == 2);
    if (page == 0) {
        ListPlugins(false);
    } else if (page == 1) {
        RefreshModList(false);
    } else {
        form().tab(u"选择夹_文件管理"_s)->setCurrentIndex(2);
        ReloadDirectoryTree(form());
    }
    WriteSetting(setting::kFilePage, page);
}

// A box's click stores its new state.
void writeBox(const QString& box, const Setting<bool>& stored)
{
    WriteSetting(stored, checked(box));
}

void writeEdit(const QString& edit, const Setting<QString>& stored)
{
    WriteSetting(stored, form().edit(edit)->text());
}

} // namespace

void InstallSettingsHandlers(gui::EventRegistry& r)
{
    for (const gui::RadioRef radio : {kKeepPausedRadio, kKeepAllRadio, kResetAllRadio})
        r.on(radio, ev::Click, [] { writeCountdownSaveType(); });
    r.on(kGbkRadio, ev::Click, [] { WriteSetting(setting::kCommandEncoding, CommandEncoding::Gbk); });
    r.on(kUtf8Radio, ev::Click, [] { WriteSetting(setting::kCommandEncoding, CommandEncoding::Utf8); });
    r.on(kNoTrayBox, ev::Click, [] { writeBox(u"选择框_禁止托盘"_s, setting::kNoTray); });
    r.on(kOpenRunBox, ev::Click, [] { writeBox(u"选择框_启动自动开服"_s, setting::kOpenRun); });
    r.on(kAlwaysOnTopBox, ev::Click, [] {
        const bool on = checked(u"选择框_窗口置顶"_s);
        setAlwaysOnTop(on);
        WriteSetting(setting::kAlwaysOnTop, on);
    });
    r.on(kTreeButtonsBox, ev::Click, [] {
        const bool on = checked(u"选择框_结构图显示加减框"_s);
        form().tree(u"树型框_目录结构图"_s)->setRootIsDecorated(on);
        WriteSetting(setting::kFileTreeFold, on);
    });
    r.on(kDfmlBox, ev::Click, [] { writeModes(u"选择框_dfml模式"_s, u"选择框_d64模式"_s, false); });
    r.on(kD64Box, ev::Click, [] { writeModes(u"选择框_d64模式"_s, u"选择框_dfml模式"_s, true); });
    r.on(kMinMemoryEdit, ev::Changed, [] { writeEdit(u"编辑框_最小内存"_s, setting::kMinMemory); });
    r.on(kMaxMemoryEdit, ev::Changed, [] { writeEdit(u"编辑框_最大内存"_s, setting::kMaxMemory); });
    r.on(kExtraParametersEdit, ev::Changed, [] { writeEdit(u"编辑框_额外启动参数"_s, setting::kCoreParameter); });
    r.on(kMemoryUnitCombo, ev::Changed,
         [] { WriteSetting(setting::kMemoryUnit, form().combo(u"组合框_内存单位"_s)->currentText()); });
    r.on(kCoreList, ev::Changed, [] {
        QComboBox* cores = form().combo(u"组合框_服务端核心列表"_s);
        WriteSetting(setting::kCoreName,
                     cores->currentIndex() == 0 ? DefaultValue(setting::kCoreName) : cores->currentText());
    });
    r.on(kJavaList, ev::Changed, [] {
        QComboBox* javas = form().combo(u"组合框_Java列表"_s);
        WriteSetting(setting::kJavaPath, javas->currentIndex() == 0 ? QString() : javas->currentText());
    });
    r.on(kPluginsPageLink, ev::LeftDown, [] { showFilePage(0); });
    r.on(kModsPageLink, ev::LeftDown, [] { showFilePage(1); });
    r.on(kTreePageLink, ev::LeftDown, [] { showFilePage(2); });
}
