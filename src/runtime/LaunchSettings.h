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

// The Java programs installed in a Java folder: each sub-folder holding
// bin/java, as the path of that program; folders reached twice through
// symbolic links appear once; sorted.
QStringList FindJavaInstallations(const QString& javaFolder);
// The *.jar files of a folder, by name, sorted.
QStringList FindCoreJars(const QString& folder);
// The name a chosen core is installed under: its base name (up to the last
// dot) + ".jar".
QString InstalledCoreName(const QString& chosenPath);

namespace testing {
// Where Java installations are looked for (an empty text restores /usr/lib/jvm).
void setJavaFolder(const QString& folder);
} // namespace testing
