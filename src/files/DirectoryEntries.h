#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QFileInfo;

// What a directory entry really is. Links are never followed into: a link to a
// folder is a FolderLink, a link to a file counts as the file, and what cannot
// be opened as a file or a folder (socket, FIFO, device, broken link) is Special.
enum class EntryKind { Folder, FolderLink, File, Special };

EntryKind EntryKindOf(const QFileInfo& info);

// Folders and links to folders.
bool IsFolderKind(EntryKind kind);

struct FolderEntry {
    QString name;
    EntryKind kind;
};
// Everything in a folder but "." and "..", hidden entries included, in name
// order (NaturalLess): the directory's own order is arbitrary. Nothing in it is
// opened. A folder that cannot be read gives nothing.
QList<FolderEntry> ReadFolderEntries(const QString& folder);


// Renames a file, a folder or a link without ever replacing what already has the
// new name, each name relative to an open folder (AT_FDCWD: the current one).
// False when something has that name or the rename failed.
bool RenameNoReplaceAt(int fromFolder, const QByteArray& from, int toFolder, const QByteArray& to);
