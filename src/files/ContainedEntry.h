#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;
struct stat;

// An entry below a folder, reached without passing through a link: the one
// way the program deletes, recycles, renames or installs a file of the server
// folder. The folder itself is taken as it is; each folder between it and the
// entry is opened without following a link, so a link put in the way after
// the path was listed (a stale tree, a row of an old list) stops the walk, and
// what is then done to the entry is done relative to the last folder opened,
// so nothing renamed or swapped in meanwhile can send it elsewhere. The entry
// itself may be a link: it is then acted on as the link, never through it.
class ContainedEntry {
public:
    enum class Status {
        Reached,     // the folder that holds the entry is open
        NotInside,   // relative is empty or absolute, or has an empty, "." or ".." part
        ThroughLink, // a folder on the way is a link (linkPath() names it)
        Missing,     // a folder on the way is not there or no folder
        Failed,      // a folder on the way could not be opened or made
    };

    // relative has "/" between its parts. With makeFolders the folders on
    // the way that are missing are made, the base folder too.
    ContainedEntry(const QString& base, const QString& relative, bool makeFolders = false);
    ~ContainedEntry();
    ContainedEntry(const ContainedEntry&) = delete;
    ContainedEntry& operator=(const ContainedEntry&) = delete;

    Status status() const { return status_; }
    bool reached() const { return status_ == Status::Reached; }
    // The parts of relative up to the link that stopped the walk.
    const QString& linkPath() const { return linkPath_; }
    // base + "/" + relative, for texts and records; never opened.
    const QString& path() const { return path_; }

    // The entry's own status, a link's not its target's; false when it is not there.
    bool stat(struct stat& st) const;
    bool exists() const;
    bool isLink() const;
    // Whether something has this name beside the entry.
    bool hasSibling(const QString& name) const;

    // Removes anything but a folder (a link to one included).
    bool removeFile() const;
    // Removes a folder with everything inside it; links met inside are
    // removed as links. A link in the folder's place is not removed.
    bool removeFolder() const;
    // Gives the entry a new name beside itself, never replacing what has it.
    bool renameTo(const QString& name) const;
    // Moves the entry to target (a full path), never replacing what is there.
    bool moveTo(const QString& target) const;
    // Writes the entry whole: write fills a new file beside it, which then
    // takes its place in one rename (a link there is replaced, not written
    // through). False, leaving the old entry, when write or the rename fails,
    // or when the entry is a folder, FIFO, socket or device.
    bool replaceContent(const std::function<bool(QIODevice&)>& write) const;

private:
    Status status_ = Status::NotInside;
    int folder_ = -1;
    QByteArray name_;
    QString path_;
    QString linkPath_;
};

// What became of an action on an entry: done, or why not in the words the
// user is told (empty when there was nothing to act on).
struct EntryChange {
    bool done = false;
    QString error;
};

// What the user is told when an action was refused because the path went
// through a link: action names it ("删除文件夹 a/b"), link the part of the
// path that is the link.
QString LinkRefusalText(const QString& action, const QString& link);
