#include "web/UpdateTarget.h"

#include <QDir>

bool IsVersionUsableInFileName(const QString& version)
{
    if (version.isEmpty())
        return false;
    static const QString forbidden = QStringLiteral("<>:\"/\\|?*");
    for (const QChar c : version) {
        if (forbidden.contains(c) || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

std::optional<QString> UpdateTargetPath(const QString& programFolder, const QString& programFileName,
                                        const QString& version)
{
    if (!IsVersionUsableInFileName(version) || programFileName.isEmpty())
        return std::nullopt;
    return QDir(programFolder).filePath(u'[' + version + u']' + programFileName);
}

QString PartFilePath(const QString& targetPath)
{
    return targetPath + QStringLiteral(".part");
}
