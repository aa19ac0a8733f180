#pragma once

#include <QString>

class ContainedEntry;

// Moving files and folders to the desktop's trash, laid out as freedesktop.org
// describes it: the item goes to <trash>/files/<name> and a <name>.trashinfo in
// <trash>/info records where it came from (Path, percent-encoded) and when
// (DeletionDate, local time). The home trash is $XDG_DATA_HOME/Trash
// ($HOME/.local/share/Trash when that is unset or not absolute); an item on
// another file system goes to the trash of that file system's top folder
// ($topdir/.Trash/$uid when an administrator prepared $topdir/.Trash, else
// $topdir/.Trash-$uid), with Path relative to the top folder. Missing folders
// are created; an item is never copied, only renamed, so nothing lands in the
// current folder or is half moved. A link is trashed as a link.

struct RecycleResult {
    bool ok = false;
    QString trashedPath;  // where the item now lies
    QString infoPath;     // its .trashinfo
};

RecycleResult MoveToRecycleBin(const QString& path);
// The same for an entry reached without passing through a link.
RecycleResult MoveToRecycleBin(const ContainedEntry& entry);

// The home trash folder; empty when neither XDG_DATA_HOME nor HOME is an
// absolute path.
QString HomeTrashFolder();
