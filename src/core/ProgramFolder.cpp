/*
 * Builds paths from the program's folder, which is the override when one is set and the
 * application's own directory otherwise.
 */
#include "core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString g_override;
}

QString ProgramFolder()
{
    QString folder = g_override.isEmpty() ? QCoreApplication::applicationDirPath() : g_override;
    // The length test keeps the single slash of the root folder "/".
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString ServerFolder()
{
    return ProgramFolder() + QStringLiteral("/server/");
}

QString ProgramFile(const QString& name)
{
    return ProgramFolder() + QLatin1Char('/') + name;
}

namespace testing {
void setProgramFolder(const QString& folder)
{
    g_override = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}
} // namespace testing
