/*
 * Moves an entry into a trash folder by renaming it, beside a record of its old path and the time.
 * The path overload splits off the last name and hands over to the ContainedEntry overload, which
 * does the work. That one compares device numbers to choose between the home trash and one on the
 * item's own file system, prepares the folders, claims a free name by creating the info file, and
 * moves the entry last. On failure ok stays false.
 */
#include "files/RecycleBin.h"

#include "core/RegularFile.h"
#include "files/ContainedEntry.h"
#include "files/DirectoryEntries.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

bool statOf(const QString& path, struct stat& st)
{
    // lstat describes a link itself, not what it points to.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

QString parentOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    // "/a/b" gives "/a", and "/a" gives "/". Climbing therefore ends at "/".
    return slash <= 0 ? u"/"_s : path.left(slash);
}

// The device a folder that may not exist yet will be on: that of its nearest
// existing ancestor.
bool deviceOf(QString path, dev_t& device)
{
    struct stat st;
    while (!statOf(path, st)) {
        if (path == u"/"_s)
            return false;
        path = parentOf(path);
    }
    device = st.st_dev;
    return true;
}

// The highest folder above path that is still on path's device.
QString topFolderOf(const QString& path, dev_t device)
{
    QString top = parentOf(path);
    while (top != u"/"_s) {
        struct stat st;
        const QString up = parentOf(top);
        // For "/mnt/usb/a/b" with a file system mounted at "/mnt/usb", top starts as "/mnt/usb/a",
        // climbs to "/mnt/usb" and stops there, as "/mnt" is on another device.
        if (!statOf(up, st) || st.st_dev != device)
            break;
        top = up;
    }
    return top;
}

bool makeFolder(const QString& path)
{
    struct stat st;
    // An existing link to a folder is accepted here, unlike in makeOwnFolder.
    if (statOf(path, st))
        return S_ISDIR(st.st_mode) || (S_ISLNK(st.st_mode) && QFileInfo(path).isDir());
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0;
}

// A trash folder of our own below a shared top folder: a real folder, owned by
// us, never a link that could send our files elsewhere.
bool makeOwnFolder(const QString& path)
{
    struct stat st;
    if (!statOf(path, st) && ::mkdir(QFile::encodeName(path).constData(), 0700) != 0)
        return false;
    // Looked at again after mkdir, so the type and owner checked are those of the folder now in
    // place.
    return statOf(path, st) && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

bool prepareTrash(const QString& trash)
{
    return makeFolder(trash) && makeFolder(trash + u"/files"_s) && makeFolder(trash + u"/info"_s);
}

QString topFolderTrash(const QString& top)
{
    // An empty base for "/" avoids a double slash: the result is "/.Trash".
    const QString base = top == u"/"_s ? QString() : top;
    const QString uid = QString::number(::getuid());
    const QString shared = base + u"/.Trash"_s;
    struct stat st;
    // The shared folder must be a real one with the sticky bit, which keeps users from renaming or
    // deleting each other's entries. Otherwise the user's own ".Trash-<uid>" is used.
    if (statOf(shared, st) && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
        const QString own = shared + u'/' + uid;
        if (makeOwnFolder(own))
            return own;
    }
    const QString own = base + u"/.Trash-"_s + uid;
    return makeOwnFolder(own) ? own : QString();
}

QByteArray trashInfo(const QString& originalPath)
{
    // Slashes stay as they are, other special characters are encoded: "/a b.jar" becomes
    // "/a%20b.jar".
    return "[Trash Info]\nPath=" + QUrl::toPercentEncoding(QFile::encodeName(originalPath), "/")
        + "\nDeletionDate="
        + QDateTime::currentDateTime().toString(u"yyyy-MM-ddTHH:mm:ss"_s).toLatin1() + "\n";
}

QString absolutePathFromEnvironment(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QString();
}

} // namespace

QString HomeTrashFolder()
{
    QString data = absolutePathFromEnvironment("XDG_DATA_HOME");
    if (data.isEmpty()) {
        const QString home = absolutePathFromEnvironment("HOME");
        if (home.isEmpty())
            return {};
        data = home + u"/.local/share"_s;
    }
    return data == u"/"_s ? u"/Trash"_s : data + u"/Trash"_s;
}

RecycleResult MoveToRecycleBin(const QString& path)
{
    if (path.isEmpty())
        return {};
    // Makes the path absolute without resolving a link at its end; cleaning drops a trailing
    // slash, which would leave an empty last name.
    const QString item = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (item == u"/"_s)
        return {};
    const qsizetype slash = item.lastIndexOf(u'/');
    return MoveToRecycleBin(ContainedEntry(slash == 0 ? u"/"_s : item.left(slash), item.mid(slash + 1)));
}

RecycleResult MoveToRecycleBin(const ContainedEntry& entry)
{
    RecycleResult result;
    const QString item = entry.path();
    struct stat st;
    if (!entry.stat(st))
        return result;

    QString trash = HomeTrashFolder();
    QString recordedPath = item;
    dev_t trashDevice;
    if (trash.isEmpty() || !deviceOf(trash, trashDevice))
        return result;
    // A rename cannot cross file systems, so an item on another device needs a trash of its own
    // there.
    if (trashDevice != st.st_dev) {
        const QString top = topFolderOf(item, st.st_dev);
        trash = topFolderTrash(top);
        // With top "/mnt/usb", "/mnt/usb/a/b.jar" is recorded as "a/b.jar". For "/" only the
        // leading slash goes.
        recordedPath = top == u"/"_s ? item.mid(1) : item.mid(top.size() + 1);
    } else if (!QDir().mkpath(parentOf(trash))) {
        return result;
    }
    // Trashing the trash itself, or a folder holding it, cannot be undone.
    if (trash.isEmpty() || trash == item || trash.startsWith(item + u'/') || !prepareTrash(trash))
        return result;

    const QString name = QFileInfo(item).fileName();
    for (int n = 1; n < 10000; ++n) {
        // A taken "a.jar" is followed by "a.jar.2", then "a.jar.3", up to 9999.
        const QString trashName = n == 1 ? name : name + u'.' + QString::number(n);
        const QString target = trash + u"/files/"_s + trashName;
        if (EntryExists(target))
            continue;
        // The info file is created first and exclusively: it claims the name.
        QFile info(trash + u"/info/"_s + trashName + u".trashinfo"_s);
        if (!info.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // An info file that exists means the name is taken, so the next number is tried.
            // Another cause would stop the next name as well.
            if (EntryExists(info.fileName()))
                continue;
            return result;
        }
        const QByteArray content = trashInfo(recordedPath);
        const bool written = info.write(content) == content.size();
        info.close();
        if (written && entry.moveTo(target)) {
            result.ok = true;
            result.trashedPath = target;
            result.infoPath = info.fileName();
            return result;
        }
        // Gives the claimed name back, so no record stays for an item that was not moved.
        info.remove();
        // If the target has appeared since the check above, another name may still work; otherwise
        // the failure is final.
        if (!written || !EntryExists(target))
            return result;
    }
    return result;
}
