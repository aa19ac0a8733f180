#include "files/FileNames.h"

#include <QDir>

QString GetFileExtension(const QString& name)
{
    qsizetype dot = -1;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c == u'/' || c == u' ')
            dot = -1;
        else if (c == u'.')
            dot = i;
    }
    return dot < 0 ? QString() : name.mid(dot);
}

QString GetFileNameFromPath(const QString& path, bool withExtension)
{
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    if (withExtension)
        return name;
    return name.chopped(GetFileExtension(name).size());
}

QString PathInsideFolder(const QString& folder, const QString& relative)
{
    if (relative.isEmpty() || QDir::isAbsolutePath(relative))
        return {};
    const QString cleanFolder = QDir::cleanPath(folder);
    const QString path = QDir::cleanPath(cleanFolder + u'/' + relative);
    const QString prefix = cleanFolder.endsWith(u'/') ? cleanFolder : cleanFolder + u'/';
    if (!path.startsWith(prefix) || path.size() == prefix.size())
        return {};
    return path;
}
