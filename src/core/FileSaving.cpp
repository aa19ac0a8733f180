#include "core/FileSaving.h"

#include "core/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString SaveWholeFile(const QString& path, const QByteArray& bytes, LinkAtPath links)
{
    return SaveWholeFile(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }, links);
}

QString SaveWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write, LinkAtPath links)
{
    // QSaveFile writes to the target of a link; to replace the link itself it
    // goes first.
    if (links == LinkAtPath::Replace && QFileInfo(path).isSymLink()) {
        QFile link(path);
        if (!link.remove())
            return link.errorString();
    }
    // The rename would put the file in the place of a FIFO or device (the one
    // a link points to, when written through), which is not ours to replace.
    if (EntryAt(path) == PathEntry::Special)
        return kNotARegularFileText;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // The last buffered bytes are written here, where their failure is seen:
    // a commit would not notice a short final write (a full disk) and put
    // half a file in place of the old one.
    if (!write(file) || !file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
