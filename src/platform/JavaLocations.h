#pragma once

#include <QString>
#include <QStringList>

// Where this system keeps its Java runtimes: /usr/lib/jvm, one folder each.
QString JavaFolder();

// The Java programs installed in a Java folder: each sub-folder holding
// bin/java, as the path of that program; folders reached twice through
// symbolic links appear once, under their own name; sorted.
QStringList FindJavaInstallations(const QString& javaFolder);

namespace testing {
// Looks for Java installations elsewhere (an empty text restores the real folder).
void setJavaFolder(const QString& folder);
} // namespace testing
