#pragma once

#include <QString>

class QFile;

// Files of the program's and the server's folder are read and replaced only
// where the path holds a regular file (or nothing yet). An open for reading of
// a FIFO waits for a writer, for ever when there is none, and a device may
// never end or act on being opened; so a FIFO, socket or device in a file's
// place is never opened, and never replaced by a save either: what stands
// there is someone else's, as a folder would be.

// What stands at a path. A link counts as what it points to, and a link to
// nothing as nothing.
enum class PathEntry { Missing, RegularFile, Folder, Special };
PathEntry EntryAt(const QString& path);
// Whether anything, a broken link included, has this name.
bool EntryExists(const QString& path);

enum class ReadOpening {
    Opened,    // the file is open for reading
    Missing,   // nothing at the path
    NotAFile,  // a folder, FIFO, socket or device: left unopened
    Failed,    // a regular file that could not be opened (permissions)
};
// Opens `file` (its name set) for reading when its path holds a regular file.
// The file is opened by its handle: once open, it no longer knows its name.
ReadOpening OpenForReading(QFile& file);

// Why a save refused a path that holds a FIFO, socket or device.
inline const QString kNotARegularFileText = QStringLiteral("文件名指向的不是普通文件");
