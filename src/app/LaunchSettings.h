#pragma once

#include <QString>
#include <QStringList>

// The Java and core lists of the launcher settings page.
void FillJavaList();
void ChooseCustomJava();
void FillCoreList();
void InstallCoreJar();
// The player limit box writes max-players of server.properties.
void SetPropertyMaxPlayers();

inline const QString kDefaultCoreCaption = QStringLiteral("默认使用 [Start.jar] 名称核心");

// The *.jar files of a folder, by name, sorted.
QStringList FindCoreJars(const QString& folder);
// The name a chosen core is installed under: its base name (up to the last
// dot) + ".jar".
QString InstalledCoreName(const QString& chosenPath);
