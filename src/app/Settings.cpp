#include "app/Settings.h"

#include "core/IniFile.h"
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

bool ParseBool(const QString& value)
{
    return value == u"真"_s;
}

QString ConfigPath()
{
    return ProgramFile(u"config.ini"_s);
}

QString ReadSetting(const QString& section, const QString& key, const QString& defaultValue)
{
    return IniFile(ConfigPath()).read(section, key, defaultValue);
}

void WriteSetting(const QString& section, const QString& key, const QString& value)
{
    if (!IniFile(ConfigPath()).write(section, key, value))
        ShowStatusMessage(kSettingNotSavedMessage);
}

bool SettingsFileUsable()
{
    return IniFile(ConfigPath()).status() != IniFile::Status::Unreadable;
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

} // namespace

void LoadSettings()
{
    gui::Form& f = form();

    // Every read below then gives its default.
    if (!SettingsFileUsable())
        ShowStatusMessage(kSettingsFileUnusableMessage);

    // 1. Directory tree buttons, then (read again) the box that shows them.
    f.tree(u"树型框_目录结构图"_s)->setRootIsDecorated(ParseBool(ReadSetting(u"Window"_s, u"FileTreeFold"_s, u"假"_s)));
    f.checkBox(u"选择框_结构图显示加减框"_s)
        ->setChecked(ParseBool(ReadSetting(u"Window"_s, u"FileTreeFold"_s, u"假"_s)));

    // 2. The file manager's page and its list.
    const int page = ReadSetting(u"Window"_s, u"FilePage"_s, u"0"_s).toInt();
    f.tab(u"选择夹_文件管理"_s)->setCurrentIndex(page);
    switch (page) {
    case 0:
    case 3: ListPlugins(false); break;
    case 1: RefreshModList(false); break;
    case 2: ReloadDirectoryTree(form()); break;
    default: break;
    }

    // 3. How task countdowns are kept.
    const QString saveType = ReadSetting(u"Task"_s, u"CountdownSaveType"_s, u"0"_s);
    if (saveType == u"1"_s)
        f.radio(u"单选框_计划任务_保留全部时间"_s)->setChecked(true);
    else if (saveType == u"2"_s)
        f.radio(u"单选框_计划任务_全部重新计时"_s)->setChecked(true);
    else
        f.radio(u"单选框_计划任务_保留暂停时间"_s)->setChecked(true);

    // 4. Java list.
    FillJavaList();

    // 5. The core: a saved custom core that is gone falls back to start.jar.
    const QString core = ReadSetting(u"Core"_s, u"CoreName"_s, u"start.jar"_s);
    if (!QFileInfo::exists(ServerFolder() + core) && core != u"start.jar"_s) {
        f.combo(u"组合框_服务端核心列表"_s)->setCurrentIndex(0);
        ShowBalloon(u"提示"_s, u"原自定义核心已不存在与服务端文件夹中,已切换为默认Start.jar核心"_s, BalloonError, 0);
        WriteSetting(u"Core"_s, u"CoreName"_s, u"start.jar"_s);
    } else {
        FillCoreList();
    }

    // 6.-8. Parameters, modes and memory.
    f.edit(u"编辑框_额外启动参数"_s)->setText(ReadSetting(u"Core"_s, u"CoreParameter"_s));
    f.checkBox(u"选择框_d64模式"_s)->setChecked(ParseBool(ReadSetting(u"Core"_s, u"Moded64"_s, u"假"_s)));
    f.checkBox(u"选择框_dfml模式"_s)->setChecked(ParseBool(ReadSetting(u"Core"_s, u"Modedfml"_s, u"假"_s)));
    f.edit(u"编辑框_最大内存"_s)->setText(MemoryValueFromSetting(ReadSetting(u"RAM"_s, u"MAXRAM"_s, u"0"_s)));
    f.edit(u"编辑框_最小内存"_s)->setText(MemoryValueFromSetting(ReadSetting(u"RAM"_s, u"MINRAM"_s, u"0"_s)));

    // 9. Memory unit: exactly "G" selects G.
    f.combo(u"组合框_内存单位"_s)->setCurrentIndex(ReadSetting(u"RAM"_s, u"ByteType"_s, u"M"_s) == u"G"_s ? 1 : 0);

    // 10. Quick commands, when the file names any.
    const QString commands = ReadSetting(u"Custom"_s, u"Command"_s);
    if (!commands.isEmpty()) {
        QComboBox* quick = f.combo(u"组合框_快捷命令"_s);
        quick->clear();
        for (const QString& piece : SplitText(commands, u";"_s))
            if (!piece.isEmpty())
                quick->addItem(piece);
        quick->setCurrentIndex(0);
    }

    // 11.-13. Window behaviour.
    setAlwaysOnTop(ParseBool(ReadSetting(u"Window"_s, u"Top"_s, u"假"_s)));
    f.checkBox(u"选择框_窗口置顶"_s)->setChecked(ParseBool(ReadSetting(u"Window"_s, u"Top"_s, u"假"_s)));
    f.checkBox(u"选择框_禁止托盘"_s)->setChecked(ParseBool(ReadSetting(u"Window"_s, u"Minimize"_s, u"假"_s)));
    gui::CheckBox* openRun = f.checkBox(u"选择框_启动自动开服"_s);
    openRun->setChecked(ParseBool(ReadSetting(u"Window"_s, u"OpenRun"_s, u"假"_s)));
    if (openRun->isChecked()) {
        // Started once the window's created handler has finished, so the tray
        // icon and the console styles exist when the server comes up.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { StartServer(); }, Qt::QueuedConnection);
    }

    // 14. server.properties value format.
    if (ReadSetting(u"Properties"_s, u"Type"_s, u"0"_s) == u"1"_s)
        checkOne(u"单选框_数字格式配置文件"_s, u"单选框_英文格式配置文件"_s);
    else
        checkOne(u"单选框_英文格式配置文件"_s, u"单选框_数字格式配置文件"_s);

    // 15. Encoding of commands sent to the server.
    if (ReadSetting(u"Encode"_s, u"Type"_s, u"0"_s) == u"1"_s)
        checkOne(u"单选框_使用GB2312编码"_s, u"单选框_使用UTF8编码"_s);
    else
        checkOne(u"单选框_使用UTF8编码"_s, u"单选框_使用GB2312编码"_s);

    // 16. Custom subtitle.
    const QString subtitle = ReadSetting(u"Window"_s, u"Subtitle"_s);
    if (!subtitle.isEmpty()) {
        f.window()->setWindowTitle(SubtitleWindowTitle(subtitle));
        f.edit(u"编辑框_自定义副标题"_s)->setText(subtitle);
    }
}

namespace {

bool checked(const QString& box)
{
    return form().checkBox(box)->isChecked();
}

void writeCountdownSaveType()
{
    QString value = u"0"_s;
    if (form().radio(u"单选框_计划任务_保留暂停时间"_s)->isChecked())
        value = u"0"_s;
    else if (form().radio(u"单选框_计划任务_保留全部时间"_s)->isChecked())
        value = u"1"_s;
    else if (form().radio(u"单选框_计划任务_全部重新计时"_s)->isChecked())
        value = u"2"_s;
    WriteSetting(u"Task"_s, u"CountdownSaveType"_s, value);
}

// The two mode boxes exclude each other; both states are stored on every click.
void writeModes(const QString& clicked, const QString& other, bool d64First)
{
    if (checked(clicked))
        form().checkBox(other)->setChecked(false);
    const QString d64 = BoolText(checked(u"选择框_d64模式"_s));
    const QString dfml = BoolText(checked(u"选择框_dfml模式"_s));
    if (d64First) {
        WriteSetting(u"Core"_s, u"Moded64"_s, d64);
        WriteSetting(u"Core"_s, u"Modedfml"_s, dfml);
    } else {
        WriteSetting(u"Core"_s, u"Modedfml"_s, dfml);
        WriteSetting(u"Core"_s, u"Moded64"_s, d64);
    }
}

void showFilePage(const QString& page)
{
    form().checkBox(u"选择框_结构图显示加减框"_s)->setVisible(page == u"2"_s);
    if (page == u"0"_s) {
        ListPlugins(false);
    } else if (page == u"1"_s) {
        RefreshModList(false);
    } else {
        form().tab(u"选择夹_文件管理"_s)->setCurrentIndex(2);
        ReloadDirectoryTree(form());
    }
    WriteSetting(u"Window"_s, u"FilePage"_s, page);
}

} // namespace

void InstallSettingsHandlers(gui::EventRegistry& r)
{
    for (const gui::RadioRef radio : {kKeepPausedRadio, kKeepAllRadio, kResetAllRadio})
        r.on(radio, ev::Click, [] { writeCountdownSaveType(); });
    r.on(kGbkRadio, ev::Click, [] { WriteSetting(u"Encode"_s, u"Type"_s, u"1"_s); });
    r.on(kUtf8Radio, ev::Click, [] { WriteSetting(u"Encode"_s, u"Type"_s, u"0"_s); });
    r.on(kNoTrayBox, ev::Click,
         [] { WriteSetting(u"Window"_s, u"Minimize"_s, BoolText(checked(u"选择框_禁止托盘"_s))); });
    r.on(kOpenRunBox, ev::Click,
         [] { WriteSetting(u"Window"_s, u"OpenRun"_s, BoolText(checked(u"选择框_启动自动开服"_s))); });
    r.on(kAlwaysOnTopBox, ev::Click, [] {
        const bool on = checked(u"选择框_窗口置顶"_s);
        setAlwaysOnTop(on);
        WriteSetting(u"Window"_s, u"Top"_s, BoolText(on));
    });
    r.on(kTreeButtonsBox, ev::Click, [] {
        const bool on = checked(u"选择框_结构图显示加减框"_s);
        form().tree(u"树型框_目录结构图"_s)->setRootIsDecorated(on);
        WriteSetting(u"Window"_s, u"FileTreeFold"_s, BoolText(on));
    });
    r.on(kDfmlBox, ev::Click, [] { writeModes(u"选择框_dfml模式"_s, u"选择框_d64模式"_s, false); });
    r.on(kD64Box, ev::Click, [] { writeModes(u"选择框_d64模式"_s, u"选择框_dfml模式"_s, true); });
    r.on(kMinMemoryEdit, ev::Changed, [] { WriteSetting(u"RAM"_s, u"MINRAM"_s, form().edit(u"编辑框_最小内存"_s)->text()); });
    r.on(kMaxMemoryEdit, ev::Changed, [] { WriteSetting(u"RAM"_s, u"MAXRAM"_s, form().edit(u"编辑框_最大内存"_s)->text()); });
    r.on(kExtraParametersEdit, ev::Changed,
         [] { WriteSetting(u"Core"_s, u"CoreParameter"_s, form().edit(u"编辑框_额外启动参数"_s)->text()); });
    r.on(kMemoryUnitCombo, ev::Changed,
         [] { WriteSetting(u"RAM"_s, u"ByteType"_s, form().combo(u"组合框_内存单位"_s)->currentText()); });
    r.on(kCoreList, ev::Changed, [] {
        QComboBox* cores = form().combo(u"组合框_服务端核心列表"_s);
        WriteSetting(u"Core"_s, u"CoreName"_s, cores->currentIndex() == 0 ? u"start.jar"_s : cores->currentText());
    });
    r.on(kJavaList, ev::Changed, [] {
        QComboBox* javas = form().combo(u"组合框_Java列表"_s);
        WriteSetting(u"Java"_s, u"JavaPath"_s, javas->currentIndex() == 0 ? QString() : javas->currentText());
    });
    r.on(kPluginsPageLink, ev::LeftDown, [] { showFilePage(u"0"_s); });
    r.on(kModsPageLink, ev::LeftDown, [] { showFilePage(u"1"_s); });
    r.on(kTreePageLink, ev::LeftDown, [] { showFilePage(u"2"_s); });
}
