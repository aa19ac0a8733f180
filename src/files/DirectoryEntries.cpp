#include "files/DirectoryEntries.h"

#include "core/NaturalOrder.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

EntryKind EntryKindOf(const QFileInfo& info)
{
    if (info.isDir())
        return info.isSymLink() ? EntryKind::FolderLink : EntryKind::Folder;
    return info.isFile() ? EntryKind::File : EntryKind::Special;
}

bool IsFolderKind(EntryKind kind)
{
    return kind == EntryKind::Folder || kind == EntryKind::FolderLink;
}

QList<FolderEntry> ReadFolderEntries(const QString& folder)
{
    QList<FolderEntry> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        entries.append({info.fileName(), EntryKindOf(info)});
    }
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return NaturalLess(a.name, b.name); });
    return entries;
}

bool RenameNoReplaceAt(int fromFolder, const QByteArray& from, int toFolder, const QByteArray& to)
{
    if (from.isEmpty() || to.isEmpty())
        return false;
#ifdef RENAME_NOREPLACE
    if (::renameat2(fromFolder, from.constData(), toFolder, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    // The file system cannot refuse a replacement by itself: look first.
    struct stat st;
    if (::fstatat(toFolder, to.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return false;
    return ::renameat(fromFolder, from.constData(), toFolder, to.constData()) == 0;
}
