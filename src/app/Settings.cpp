#include "app/Settings.h"
#include "app/AppContext.h"

#include "core/ProgramFolder.h"
#include "core/TextEncoding.h"
#include "app/WindowTitles.h"
#include "app/Balloon.h"
#include "app/DirectoryTree.h"
#include "app/ModManager.h"
#include "app/PluginManager.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/ShownText.h"
#include "gui/UnitEvent.h"
#include "gui/Form.h"
#include "gui/WindowFlags.h"
#include "gui/widgets/FormWindow.h"
#include "gui/widgets/ListView.h"
#include "gui/widgets/TabControl.h"
#include "runtime/LaunchCommand.h"
#include "runtime/LaunchProfile.h"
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
        ShowStatusWarning(kSettingNotSavedMessage);
}

namespace {

gui::Form& form()
{
    return *app::mainForm();
}

void setAlwaysOnTop(bool on)
{
    gui::setWindowFlagKeepingVisible(form().window(), Qt::WindowStaysOnTopHint, on);
}

void checkOne(gui::RadioRef checked, gui::RadioRef unchecked)
{
    form()[checked]->setChecked(true);
    form()[unchecked]->setChecked(false);
}

// The steps of LoadSettings, in the order it takes them.

// A file that is no settings file reads as the defaults throughout; the user
// is told once.
void reportUnusableFile()
{
    if (!SettingsFileUsable())
        ShowStatusWarning(kSettingsFileUnusableMessage);
}

// The directory tree's buttons, then (read again) the box that shows them.
void loadFileTreeFold(gui::Form& f)
{
    f[kDirectoryTree]->setExpandButtons(ReadSetting(setting::kFileTreeFold));
    f[kTreeButtonsBox]->setChecked(ReadSetting(setting::kFileTreeFold));
}

void loadFilePage(gui::Form& f)
{
    const int page = ReadSetting(setting::kFilePage);
    f[kFileTabs]->setCurrentIndex(page);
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
    case CountdownSaveType::KeepAll: f[kKeepAllRadio]->setChecked(true); break;
    case CountdownSaveType::ResetAll: f[kResetAllRadio]->setChecked(true); break;
    case CountdownSaveType::KeepPaused: f[kKeepPausedRadio]->setChecked(true); break;
    }
}

// A saved custom core that is gone falls back to the default core.
void loadCore(gui::Form& f)
{
    const QString core = ReadSetting(setting::kCoreName);
    const QString defaultCore = DefaultValue(setting::kCoreName);
    if (!QFileInfo::exists(ServerFolder() + core) && core != defaultCore) {
        f[kCoreList]->setCurrentIndex(0);
        TakeChosenCore();
        ShowBalloon(u"提示"_s, u"原自定义核心已不存在与服务端文件夹中,已切换为默认Start.jar核心"_s, BalloonError, 0);
        WriteSetting(setting::kCoreName, defaultCore);
    } else {
        FillCoreList();
    }
}

// Extra parameters, the two modes and the memory sizes.
void loadLaunchOptions(gui::Form& f)
{
    LaunchInputs in;
    in.extraParameters = ReadSetting(setting::kCoreParameter);
    in.d64 = ReadSetting(setting::kModeD64);
    in.dfml = ReadSetting(setting::kModeDfml);
    in.maxMemory = MemoryValueFromSetting(ReadSetting(setting::kMaxMemory));
    in.minMemory = MemoryValueFromSetting(ReadSetting(setting::kMinMemory));
    gui::showFromStart(f[kExtraParametersEdit], in.extraParameters);
    f[kD64Box]->setChecked(in.d64);
    f[kDfmlBox]->setChecked(in.dfml);
    gui::showFromStart(f[kMaxMemoryEdit], in.maxMemory);
    gui::showFromStart(f[kMinMemoryEdit], in.minMemory);
    ChangeLaunchInputs([&in](LaunchInputs& profile) {
        profile.extraParameters = in.extraParameters;
        profile.d64 = in.d64;
        profile.dfml = in.dfml;
        profile.maxMemory = in.maxMemory;
        profile.minMemory = in.minMemory;
    });
}

// Exactly "G" selects G.
void loadMemoryUnit(gui::Form& f)
{
    QComboBox* unit = f[kMemoryUnitCombo];
    unit->setCurrentIndex(ReadSetting(setting::kMemoryUnit) == u"G"_s ? 1 : 0);
    ChangeLaunchInputs([unit](LaunchInputs& in) { in.memoryUnit = unit->currentText(); });
}

// The defined list stays unless the file names any commands.
void loadQuickCommands(gui::Form& f)
{
    const QString commands = ReadSetting(setting::kQuickCommands);
    if (commands.isEmpty())
        return;
    QComboBox* quick = f[kQuickCommandCombo];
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
    f[kAlwaysOnTopBox]->setChecked(ReadSetting(setting::kAlwaysOnTop));
    f[kNoTrayBox]->setChecked(ReadSetting(setting::kNoTray));
    gui::CheckBox* openRun = f[kOpenRunBox];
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
        checkOne(kNumberFormatRadio, kEnglishFormatRadio);
    else
        checkOne(kEnglishFormatRadio, kNumberFormatRadio);
}

// The encoding of commands sent to the server.
void loadCommandEncoding()
{
    const bool gbk = ReadSetting(setting::kCommandEncoding) == CommandEncoding::Gbk;
    if (gbk)
        checkOne(kGbkRadio, kUtf8Radio);
    else
        checkOne(kUtf8Radio, kGbkRadio);
    if (LaunchProfile* profile = CurrentLaunchProfile())
        profile->setGbkCommands(gbk);
}

void loadSubtitle(gui::Form& f)
{
    const QString subtitle = ReadSetting(setting::kSubtitle);
    if (subtitle.isEmpty())
        return;
    f.window()->setWindowTitle(SubtitleWindowTitle(subtitle));
    gui::showFromStart(f[kSubtitleEdit], subtitle);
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

bool checked(gui::CheckBoxRef box)
{
    return form()[box]->isChecked();
}

void writeCountdownSaveType()
{
    CountdownSaveType value = CountdownSaveType::KeepPaused;
    if (form()[kKeepPausedRadio]->isChecked())
        value = CountdownSaveType::KeepPaused;
    else if (form()[kKeepAllRadio]->isChecked())
        value = CountdownSaveType::KeepAll;
    else if (form()[kResetAllRadio]->isChecked())
        value = CountdownSaveType::ResetAll;
    WriteSetting(setting::kCountdownSaveType, value);
}

// The two mode boxes exclude each other; both states are stored on every click.
void writeModes(gui::CheckBoxRef clicked, gui::CheckBoxRef other, bool d64First)
{
    if (checked(clicked))
        form()[other]->setChecked(false);
    const bool d64 = checked(kD64Box);
    const bool dfml = checked(kDfmlBox);
    ChangeLaunchInputs([d64, dfml](LaunchInputs& in) {
        in.d64 = d64;
        in.dfml = dfml;
    });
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
    form()[kTreeButtonsBox]->setVisible(page == 2);
    if (page == 0) {
        ListPlugins(false);
    } else if (page == 1) {
        RefreshModList(false);
    } else {
        form()[kFileTabs]->setCurrentIndex(2);
        ReloadDirectoryTree(form());
    }
    WriteSetting(setting::kFilePage, page);
}

// A box's click stores its new state.
void writeBox(gui::CheckBoxRef box, const Setting<bool>& stored)
{
    WriteSetting(stored, checked(box));
}

// A launch box's change goes into the launch profile too.
void writeLaunchEdit(gui::EditRef edit, const Setting<QString>& stored, QString LaunchInputs::*field)
{
    const QString text = form()[edit]->text();
    ChangeLaunchInputs([&](LaunchInputs& in) { in.*field = text; });
    WriteSetting(stored, text);
}

void writeCommandEncoding(CommandEncoding encoding)
{
    if (LaunchProfile* profile = CurrentLaunchProfile())
        profile->setGbkCommands(encoding == CommandEncoding::Gbk);
    WriteSetting(setting::kCommandEncoding, encoding);
}

} // namespace

void InstallSettingsHandlers(gui::EventRegistry& r)
{
    for (const gui::RadioRef radio : {kKeepPausedRadio, kKeepAllRadio, kResetAllRadio})
        r.on(radio, ev::Click, [] { writeCountdownSaveType(); });
    r.on(kGbkRadio, ev::Click, [] { writeCommandEncoding(CommandEncoding::Gbk); });
    r.on(kUtf8Radio, ev::Click, [] { writeCommandEncoding(CommandEncoding::Utf8); });
    r.on(kNoTrayBox, ev::Click, [] { writeBox(kNoTrayBox, setting::kNoTray); });
    r.on(kOpenRunBox, ev::Click, [] { writeBox(kOpenRunBox, setting::kOpenRun); });
    r.on(kAlwaysOnTopBox, ev::Click, [] {
        const bool on = checked(kAlwaysOnTopBox);
        setAlwaysOnTop(on);
        WriteSetting(setting::kAlwaysOnTop, on);
    });
    r.on(kTreeButtonsBox, ev::Click, [] {
        const bool on = checked(kTreeButtonsBox);
        form()[kDirectoryTree]->setExpandButtons(on);
        WriteSetting(setting::kFileTreeFold, on);
    });
    r.on(kDfmlBox, ev::Click, [] { writeModes(kDfmlBox, kD64Box, false); });
    r.on(kD64Box, ev::Click, [] { writeModes(kD64Box, kDfmlBox, true); });
    r.on(kMinMemoryEdit, ev::Changed,
         [] { writeLaunchEdit(kMinMemoryEdit, setting::kMinMemory, &LaunchInputs::minMemory); });
    r.on(kMaxMemoryEdit, ev::Changed,
         [] { writeLaunchEdit(kMaxMemoryEdit, setting::kMaxMemory, &LaunchInputs::maxMemory); });
    r.on(kExtraParametersEdit, ev::Changed,
         [] { writeLaunchEdit(kExtraParametersEdit, setting::kCoreParameter, &LaunchInputs::extraParameters); });
    r.on(kMemoryUnitCombo, ev::Changed, [] {
        const QString unit = form()[kMemoryUnitCombo]->currentText();
        ChangeLaunchInputs([&unit](LaunchInputs& in) { in.memoryUnit = unit; });
        WriteSetting(setting::kMemoryUnit, unit);
    });
    r.on(kCoreList, ev::Changed, [] {
        QComboBox* cores = form()[kCoreList];
        TakeChosenCore();
        WriteSetting(setting::kCoreName,
                     cores->currentIndex() == 0 ? DefaultValue(setting::kCoreName) : cores->currentText());
    });
    r.on(kJavaList, ev::Changed, [] {
        QComboBox* javas = form()[kJavaList];
        TakeChosenJava();
        WriteSetting(setting::kJavaPath, javas->currentIndex() == 0 ? QString() : javas->currentText());
    });
    r.on(kPluginsPageLink, ev::LeftDown, [] { showFilePage(0); });
    r.on(kModsPageLink, ev::LeftDown, [] { showFilePage(1); });
    r.on(kTreePageLink, ev::LeftDown, [] { showFilePage(2); });
}
