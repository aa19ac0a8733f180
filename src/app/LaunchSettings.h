#pragma once

#include <QString>
#include <QStringList>

class LaunchProfile;

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

inline const QString kDefaultCoreCaption = QStringLiteral("默认使用 [Start.jar] 名称核心");

// The Java and core lists of the launcher settings page, custom Java, core
// installing and the player limit box. The entry each list shows chosen, and
// the custom Java, go into the launch profile at once.
class LaunchSettingsPage {
public:
    // Binds the two lists, the Java, refresh and install buttons and the
    // player limit box.
    LaunchSettingsPage(gui::EventRegistry& registry, LaunchProfile& profile);
    LaunchSettingsPage(const LaunchSettingsPage&) = delete;
    LaunchSettingsPage& operator=(const LaunchSettingsPage&) = delete;

    void attach(gui::Form& form);

    void fillJavaList();
    void chooseCustomJava();
    void fillCoreList();
    // The core list as config.ini names it; a saved custom core that is gone
    // falls back to the default core, and the user is told.
    void loadCore();
    void installCoreJar();
    // The player limit box writes max-players of server.properties.
    void setPropertyMaxPlayers();

private:
    // A change of the lists: the entry into the profile and config.ini.
    void coreChosen();
    void javaChosen();
    // The entry the core list or the Java list shows chosen, into the profile.
    void takeChosenCore();
    void takeChosenJava();
    void lockToCustomJava(const QString& path);

    gui::Form* form_ = nullptr;
    LaunchProfile& profile_;
};

// The routines of the page the main window shows; nothing while there is none.
void FillJavaList();
void ChooseCustomJava();
void FillCoreList();
void InstallCoreJar();
void SetPropertyMaxPlayers();

// The *.jar files of a folder, by name, sorted.
QStringList FindCoreJars(const QString& folder);
// The name a chosen core is installed under: its base name (up to the last
// dot) + ".jar".
QString InstalledCoreName(const QString& chosenPath);
