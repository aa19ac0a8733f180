/*
 * Lists the Java programs found one level below a folder, and holds the default folder with its
 * override. The search makes two passes over the same listing, plain folders and then links, and
 * sorts the result at the end because the passes break the name order.
 */
#include "platform/JavaLocations.h"

#include "core/NaturalOrder.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {
QString g_javaFolder;
}

QString JavaFolder()
{
    return g_javaFolder.isEmpty() ? u"/usr/lib/jvm"_s : g_javaFolder;
}

namespace testing {
void setJavaFolder(const QString& folder)
{
    g_javaFolder = folder;
}
} // namespace testing

QStringList FindJavaInstallations(const QString& folder)
{
    QStringList found;
    QSet<QString> seen;
    const QFileInfoList dirs = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Real folders first, so an installation reached also through a link (such
    // as default-java) is listed under its own name.
    for (const bool links : {false, true}) {
        for (const QFileInfo& dir : dirs) {
            if (dir.isSymLink() != links)
                continue;
            const QFileInfo java(dir.absoluteFilePath() + u"/bin/java"_s);
            if (!java.isFile() || !java.isExecutable())
                continue;
            // Resolving all links gives one key per program: if default-java links to java-17,
            // both yield the same path and the link is dropped in the second pass.
            const QString real = java.canonicalFilePath();
            if (seen.contains(real))
                continue;
            seen.insert(real);
            // The path is listed as found, not resolved.
            found << java.absoluteFilePath();
        }
    }
    SortNaturally(found);
    return found;
}
