/*
 * Moves values between the settings file, the main window's controls and two shared objects, the
 * launch profile and the window preferences. The constructor binds control events to the write
 * methods, attach supplies the form, and load brings stored values into the controls. A write
 * method takes the control's new state, updates the shared object where the setting has one, and
 * then stores the value. The running program therefore follows the control even when the file
 * cannot be written.
 */
#include "app/Settings.h"

#include "app/LaunchSettings.h"
#include "app/FileManagerPage.h"
#include "app/MainWindowPages.h"
#include "app/RunControls.h"
#include "app/ServerStart.h"
#include "app/WindowTitles.h"
#include "core/TextEncoding.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/ShownText.h"
#include "gui/UnitEvent.h"
#include "gui/WindowFlags.h"
#include "gui/widgets/FormWindow.h"
#include "runtime/LaunchCommand.h"
#include "runtime/LaunchProfile.h"
#include "config/WindowPreferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace forms;
namespace ev = gui::ev;

SettingsPage::SettingsPage(gui::EventRegistry& r, LaunchProfile& profile, WindowPreferences& window,
                           LaunchSettingsPage& launch)
    : profile_(profile), window_(window), launch_(launch)
{
    // The three radios share one handler, which looks up the checked one itself.
    for (const gui::RadioRef radio : {kKeepPausedRadio, kKeepAllRadio, kResetAllRadio})
        r.on(radio, ev::Click, [this] { writeCountdownSaveType(); });
    r.on(kGbkRadio, ev::Click, [this] { writeCommandEncoding(CommandEncoding::Gbk); });
    r.on(kUtf8Radio, ev::Click, [this] { writeCommandEncoding(CommandEncoding::Utf8); });
    r.on(kNoTrayBox, ev::Click, [this] { writeNoTray(); });
    r.on(kOpenRunBox, ev::Click, [this] { writeBox(kOpenRunBox, setting::kOpenRun); });
    r.on(kAlwaysOnTopBox, ev::Click, [this] { writeAlwaysOnTop(); });
    // The last argument only picks which of the two mode settings is written first: the clicked
    // box's own.
    r.on(kDfmlBox, ev::Click, [this] { writeModes(kDfmlBox, kD64Box, false); });
    r.on(kD64Box, ev::Click, [this] { writeModes(kD64Box, kDfmlBox, true); });
    // The member pointer names the launch input this box feeds, so one method serves all three
    // text boxes.
    r.on(kMinMemoryEdit, ev::Changed,
         [this] { writeLaunchEdit(kMinMemoryEdit, setting::kMinMemory, &LaunchInputs::minMemory); });
    r.on(kMaxMemoryEdit, ev::Changed,
         [this] { writeLaunchEdit(kMaxMemoryEdit, setting::kMaxMemory, &LaunchInputs::maxMemory); });
    r.on(kExtraParametersEdit, ev::Changed,
         [this] { writeLaunchEdit(kExtraParametersEdit, setting::kCoreParameter, &LaunchInputs::extraParameters); });
    r.on(kMemoryUnitCombo, ev::Changed, [this] { writeMemoryUnit(); });
}

void SettingsPage::attach(gui::Form& form)
{
    // Until this runs, load and the handlers that read controls return without doing anything.
    // Only the pointer is kept, so the form must outlive the page's use of it.
    form_ = &form;
}

bool SettingsPage::checked(gui::CheckBoxRef box) const
{
    // Uses form_ untested; callers check it first.
    return (*form_)[box]->isChecked();
}

// Sets both states, so the result does not depend on the two radios excluding each other.
void SettingsPage::checkOne(gui::RadioRef checked, gui::RadioRef unchecked)
{
    (*form_)[checked]->setChecked(true);
    (*form_)[unchecked]->setChecked(false);
}

void SettingsPage::setAlwaysOnTop(bool on)
{
    // Qt hides a shown window when its flags change, hence the helper that keeps it visible.
    gui::setWindowFlagKeepingVisible(form_->window(), Qt::WindowStaysOnTopHint, on);
}

void SettingsPage::load()
{
    if (!form_)
        return;
    loadCountdownSaveType();
    launch_.fillJavaList();
    launch_.loadCore();
    loadLaunchOptions();
    loadMemoryUnit();
    loadQuickCommands();
    loadWindowBehaviour();
    loadPropertiesFormat();
    loadCommandEncoding();
    loadSubtitle();
}



// How task countdowns are kept.
void SettingsPage::loadCountdownSaveType()
{
    gui::Form& f = *form_;
    switch (ReadSetting(setting::kCountdownSaveType)) {
    case CountdownSaveType::KeepAll: f[kKeepAllRadio]->setChecked(true); break;
    case CountdownSaveType::ResetAll: f[kResetAllRadio]->setChecked(true); break;
    case CountdownSaveType::KeepPaused: f[kKeepPausedRadio]->setChecked(true); break;
    }
}

// Extra parameters, the two modes and the memory sizes.
void SettingsPage::loadLaunchOptions()
{
    gui::Form& f = *form_;
    // All five values are read into this local copy before any control changes, so nothing a
    // change handler stores while the boxes are being filled can alter a value still to be read.
    LaunchInputs in;
    in.extraParameters = ReadSetting(setting::kCoreParameter);
    in.d64 = ReadSetting(setting::kModeD64);
    in.dfml = ReadSetting(setting::kModeDfml);
    // The memory sizes pass through MemoryValueFromSetting, so the box and the profile get the
    // same converted text, not the raw setting.
    in.maxMemory = MemoryValueFromSetting(ReadSetting(setting::kMaxMemory));
    in.minMemory = MemoryValueFromSetting(ReadSetting(setting::kMinMemory));
    gui::showFromStart(f[kExtraParametersEdit], in.extraParameters);
    f[kD64Box]->setChecked(in.d64);
    f[kDfmlBox]->setChecked(in.dfml);
    gui::showFromStart(f[kMaxMemoryEdit], in.maxMemory);
    gui::showFromStart(f[kMinMemoryEdit], in.minMemory);
    // Copies field by field: assigning the whole local object would reset the inputs it never
    // filled, such as memoryUnit.
    profile_.changeInputs([&in](LaunchInputs& profile) {
        profile.extraParameters = in.extraParameters;
        profile.d64 = in.d64;
        profile.dfml = in.dfml;
        profile.maxMemory = in.maxMemory;
        profile.minMemory = in.minMemory;
    });
}

// Exactly "G" selects G.
void SettingsPage::loadMemoryUnit()
{
    QComboBox* unit = (*form_)[kMemoryUnitCombo];
    // The comparison is case-sensitive: "G" gives index 1, while "g" or an empty value gives index
    // 0.
    unit->setCurrentIndex(ReadSetting(setting::kMemoryUnit) == u"G"_s ? 1 : 0);
    // The profile takes the text of the selected entry, not the stored text, so an unknown stored
    // unit never reaches a launch.
    profile_.changeInputs([unit](LaunchInputs& in) { in.memoryUnit = unit->currentText(); });
}

// The defined list stays unless the file names any commands.
void SettingsPage::loadQuickCommands()
{
    const QString commands = ReadSetting(setting::kQuickCommands);
    if (commands.isEmpty())
        return;
    QComboBox* quick = (*form_)[kQuickCommandCombo];
    quick->clear();
    // Empty pieces are skipped, so "list;;stop;" gives two entries, "list" and "stop".
    for (const QString& piece : SplitText(commands, u";"_s))
        if (!piece.isEmpty())
            quick->addItem(piece);
    quick->setCurrentIndex(0);
}

// Always on top, no tray icon, and starting the server with the launcher.
void SettingsPage::loadWindowBehaviour()
{
    gui::Form& f = *form_;
    // The flag is applied here as well as the box, because setChecked emits no clicked signal in
    // Qt that could do it.
    setAlwaysOnTop(ReadSetting(setting::kAlwaysOnTop));
    f[kAlwaysOnTopBox]->setChecked(ReadSetting(setting::kAlwaysOnTop));
    // The shared preference is set first and the box follows it, so the two agree after loading.
    window_.noTray = ReadSetting(setting::kNoTray);
    f[kNoTrayBox]->setChecked(window_.noTray);
    gui::CheckBox* openRun = f[kOpenRunBox];
    openRun->setChecked(ReadSetting(setting::kOpenRun));
    if (openRun->isChecked()) {
        // Started once the window's created handler has finished, so the tray
        // icon and the console styles exist when the server comes up.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { StartServer(); }, Qt::QueuedConnection);
    }
}

// The value format of server.properties.
void SettingsPage::loadPropertiesFormat()
{
    // Any value other than Numeric selects the English format.
    if (ReadSetting(setting::kPropertiesFormat) == PropertiesFormat::Numeric)
        checkOne(kNumberFormatRadio, kEnglishFormatRadio);
    else
        checkOne(kEnglishFormatRadio, kNumberFormatRadio);
}

// The encoding of commands sent to the server.
void SettingsPage::loadCommandEncoding()
{
    // Read once, so the radios and the profile cannot disagree; anything but Gbk counts as UTF-8.
    const bool gbk = ReadSetting(setting::kCommandEncoding) == CommandEncoding::Gbk;
    if (gbk)
        checkOne(kGbkRadio, kUtf8Radio);
    else
        checkOne(kUtf8Radio, kGbkRadio);
    profile_.setGbkCommands(gbk);
}

void SettingsPage::loadSubtitle()
{
    const QString subtitle = ReadSetting(setting::kSubtitle);
    // Without a subtitle, the window keeps the title it already has and the edit box stays as it
    // is.
    if (subtitle.isEmpty())
        return;
    form_->window()->setWindowTitle(SubtitleWindowTitle(subtitle));
    gui::showFromStart((*form_)[kSubtitleEdit], subtitle);
}

void SettingsPage::writeCountdownSaveType()
{
    if (!form_)
        return;
    gui::Form& f = *form_;
    // The starting value is what gets stored if none of the three radios is checked.
    CountdownSaveType value = CountdownSaveType::KeepPaused;
    if (f[kKeepPausedRadio]->isChecked())
        value = CountdownSaveType::KeepPaused;
    else if (f[kKeepAllRadio]->isChecked())
        value = CountdownSaveType::KeepAll;
    else if (f[kResetAllRadio]->isChecked())
        value = CountdownSaveType::ResetAll;
    WriteSetting(setting::kCountdownSaveType, value);
}

// The two mode boxes exclude each other; both states are stored on every click.
void SettingsPage::writeModes(gui::CheckBoxRef clicked, gui::CheckBoxRef other, bool d64First)
{
    if (!form_)
        return;
    // Only checking a box clears the other one; unchecking leaves it alone, so both can be off.
    // With D64 on, a click that checks DFML clears D64, and the pair becomes d64 false, dfml true.
    if (checked(clicked))
        (*form_)[other]->setChecked(false);
    // Read after the clearing above, so the profile and the file never receive both modes as true.
    const bool d64 = checked(kD64Box);
    const bool dfml = checked(kDfmlBox);
    profile_.changeInputs([d64, dfml](LaunchInputs& in) {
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


// A box's click stores its new state.
void SettingsPage::writeBox(gui::CheckBoxRef box, const Setting<bool>& stored)
{
    if (form_)
        WriteSetting(stored, checked(box));
}

// A launch box's change goes into the launch profile too.
void SettingsPage::writeLaunchEdit(gui::EditRef edit, const Setting<QString>& stored, QString LaunchInputs::*field)
{
    if (!form_)
        return;
    // Read once, so the profile and the file get the same string. It is passed on as typed;
    // MemoryValueFromSetting is applied on loading, not here.
    const QString text = (*form_)[edit]->text();
    profile_.changeInputs([&](LaunchInputs& in) { in.*field = text; });
    WriteSetting(stored, text);
}

void SettingsPage::writeMemoryUnit()
{
    if (!form_)
        return;
    // Stores the entry's text, not its index, which is what loadMemoryUnit compares with "G".
    const QString unit = (*form_)[kMemoryUnitCombo]->currentText();
    profile_.changeInputs([&unit](LaunchInputs& in) { in.memoryUnit = unit; });
    WriteSetting(setting::kMemoryUnit, unit);
}

void SettingsPage::writeNoTray()
{
    if (!form_)
        return;
    // The preference changes before the write, so a failed write still leaves it matching the box
    // for this run.
    window_.noTray = checked(kNoTrayBox);
    WriteSetting(setting::kNoTray, window_.noTray);
}

void SettingsPage::writeAlwaysOnTop()
{
    if (!form_)
        return;
    const bool on = checked(kAlwaysOnTopBox);
    // The window changes at once, whether or not the write below succeeds.
    setAlwaysOnTop(on);
    WriteSetting(setting::kAlwaysOnTop, on);
}


// Needs no form test: the encoding comes from the binding of the clicked radio, and no control is
// read.
void SettingsPage::writeCommandEncoding(CommandEncoding encoding)
{
    profile_.setGbkCommands(encoding == CommandEncoding::Gbk);
    WriteSetting(setting::kCommandEncoding, encoding);
}

void LoadSettings()
{
    // Both pages must exist; if either is missing, neither is loaded and no warning is shown.
    MainWindowPages* pages = app::pages();
    if (!pages || !pages->settings || !pages->fileManager)
        return;
    // A file that is no settings file reads as the defaults throughout; the
    // user is told once.
    if (!SettingsFileUsable())
        ShowStatusWarning(kSettingsFileUnusableMessage);
    pages->fileManager->load();
    pages->settings->load();
}
