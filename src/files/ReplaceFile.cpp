#include "files/ReplaceFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool ReplaceFileContent(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    // QSaveFile writes to the target of a link; the link itself is what we replace.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!write(file)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
