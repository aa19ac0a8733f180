#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class LaunchProfile;
struct LaunchInputs;

// The Java and core lists of the launcher settings page.
void FillJavaList();
void ChooseCustomJava();
void FillCoreList();
void InstallCoreJar();
// The launch profile a start reads; the handlers of the launch controls, and
// the loading of config.ini into them, keep it current. nullptr while the
// program-wide objects are not built.
LaunchProfile* CurrentLaunchProfile();
void ChangeLaunchInputs(const std::function<void(LaunchInputs&)>& change);
// The entry the core list or the Java list shows chosen, into the profile.
void TakeChosenCore();
void TakeChosenJava();

// The player limit box writes max-players of server.properties.
void SetPropertyMaxPlayers();

inline const QString kDefaultCoreCaption = QStringLiteral("默认使用 [Start.jar] 名称核心");

// The *.jar files of a folder, by name, sorted.
QStringList FindCoreJars(const QString& folder);
// The name a chosen core is installed under: its base name (up to the last
// dot) + ".jar".
QString InstalledCoreName(const QString& chosenPath);
