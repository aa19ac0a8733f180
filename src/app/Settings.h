#pragma once

#include "app/SettingWrites.h"
#include "gui/UnitRef.h"

class LaunchProfile;
class LaunchSettingsPage;
struct WindowPreferences;
struct LaunchInputs;

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// config.ini beside the program: the launcher's own settings, one key per
// setting, each written the moment its control changes. The settings a start
// reads go into the launch profile as well, at loading and at every change.
class SettingsPage {
public:
    // Binds the writer handlers of the settings controls.
    SettingsPage(gui::EventRegistry& registry, LaunchProfile& profile, WindowPreferences& window,
                 LaunchSettingsPage& launch);
    SettingsPage(const SettingsPage&) = delete;
    SettingsPage& operator=(const SettingsPage&) = delete;

    void attach(gui::Form& form);

    // Applies the file to its controls, in a fixed order; the Java and core
    // lists are filled by the launch settings page.
    void load();

private:
    bool checked(gui::CheckBoxRef box) const;
    void checkOne(gui::RadioRef checked, gui::RadioRef unchecked);
    void setAlwaysOnTop(bool on);

    // The steps of load, in the order it takes them.
    void loadCountdownSaveType();
    void loadLaunchOptions();
    void loadMemoryUnit();
    void loadQuickCommands();
    void loadWindowBehaviour();
    void loadPropertiesFormat();
    void loadCommandEncoding();
    void loadSubtitle();

    void writeCountdownSaveType();
    void writeModes(gui::CheckBoxRef clicked, gui::CheckBoxRef other, bool d64First);
    void writeBox(gui::CheckBoxRef box, const Setting<bool>& stored);
    void writeLaunchEdit(gui::EditRef edit, const Setting<QString>& stored, QString LaunchInputs::*field);
    void writeMemoryUnit();
    void writeAlwaysOnTop();
    void writeNoTray();
    void writeCommandEncoding(CommandEncoding encoding);

    gui::Form* form_ = nullptr;
    LaunchProfile& profile_;
    WindowPreferences& window_;
    LaunchSettingsPage& launch_;
};

// Applies config.ini to the main window's controls: the file-manager page's
// view first, then the settings page's; nothing while there is no main window.
void LoadSettings();

