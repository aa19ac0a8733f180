#include "files/ContainedEntry.h"

#include "files/DirectoryEntries.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

#ifdef O_PATH
// A folder walked through only needs to be searchable.
constexpr int kWalkFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
#else
constexpr int kWalkFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
#endif

bool isPart(const QString& part)
{
    return !part.isEmpty() && part != u"."_s && part != u".."_s;
}

// Removes the folder name in parent and everything inside it, each folder
// opened without following a link.
bool removeFolderAt(int parent, const QByteArray& name)
{
    const int fd = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    QByteArrayList names;
    bool ok = true;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            ok = errno == 0;
            break;
        }
        const QByteArray child(entry->d_name);
        if (child != "." && child != "..")
            names << child;
    }
    for (const QByteArray& child : std::as_const(names)) {
        struct stat st;
        if (::fstatat(fd, child.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = ok && errno == ENOENT;
            continue;
        }
        if (S_ISDIR(st.st_mode))
            ok = removeFolderAt(fd, child) && ok;
        else
            ok = (::unlinkat(fd, child.constData(), 0) == 0 || errno == ENOENT) && ok;
    }
    ::closedir(dir);
    return ok && ::unlinkat(parent, name.constData(), AT_REMOVEDIR) == 0;
}

QByteArray temporaryName(const QByteArray& name)
{
    return "." + name + "." + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".new";
}

} // namespace

ContainedEntry::ContainedEntry(const QString& base, const QString& relative, bool makeFolders)
{
    const QStringList parts = relative.split(u'/');
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) || !std::all_of(parts.begin(), parts.end(), isPart))
        return;
    path_ = QDir::cleanPath(base + u'/' + relative);
    if (makeFolders && !QDir().mkpath(base)) {
        status_ = Status::Failed;
        return;
    }
    folder_ = ::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) {
        status_ = errno == ENOENT || errno == ENOTDIR ? Status::Missing : Status::Failed;
        return;
    }
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QByteArray part = QFile::encodeName(parts[i]);
        if (makeFolders)
            ::mkdirat(folder_, part.constData(), 0777);
        const int next = ::openat(folder_, part.constData(), kWalkFlags);
        if (next < 0) {
            const int why = errno;
            struct stat st;
            if (::fstatat(folder_, part.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
                status_ = Status::ThroughLink;
                linkPath_ = parts.mid(0, i + 1).join(u'/');
            } else {
                status_ = why == ENOENT || why == ENOTDIR ? Status::Missing : Status::Failed;
            }
            ::close(folder_);
            folder_ = -1;
            return;
        }
        ::close(folder_);
        folder_ = next;
    }
    name_ = QFile::encodeName(parts.last());
    status_ = Status::Reached;
}

ContainedEntry::~ContainedEntry()
{
    if (folder_ >= 0)
        ::close(folder_);
}

bool ContainedEntry::stat(struct stat& st) const
{
    return reached() && ::fstatat(folder_, name_.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool ContainedEntry::exists() const
{
    struct stat st;
    return stat(st);
}

bool ContainedEntry::isLink() const
{
    struct stat st;
    return stat(st) && S_ISLNK(st.st_mode);
}

bool ContainedEntry::hasSibling(const QString& name) const
{
    struct stat st;
    return reached() && ::fstatat(folder_, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool ContainedEntry::removeFile() const
{
    // Without AT_REMOVEDIR a folder is never removed.
    return reached() && ::unlinkat(folder_, name_.constData(), 0) == 0;
}

bool ContainedEntry::removeFolder() const
{
    return reached() && removeFolderAt(folder_, name_);
}

bool ContainedEntry::renameTo(const QString& name) const
{
    return reached() && isPart(name) && !name.contains(u'/')
        && RenameNoReplaceAt(folder_, name_, folder_, QFile::encodeName(name));
}

bool ContainedEntry::moveTo(const QString& target) const
{
    return reached() && RenameNoReplaceAt(folder_, name_, AT_FDCWD, QFile::encodeName(target));
}

bool ContainedEntry::replaceContent(const std::function<bool(QIODevice&)>& write) const
{
    // A folder, FIFO, socket or device in the file's place is not ours to
    // replace; a link is replaced.
    struct stat old;
    const bool replacing = stat(old);
    if (!reached() || (replacing && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode)))
        return false;
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(name_);
        fd = ::openat(folder_, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    // A file that is replaced keeps its permissions.
    if (replacing && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);
    bool ok;
    {
        QFile file;
        ok = file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) && write(file) && file.flush();
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::renameat(folder_, temporary.constData(), folder_, name_.constData()) == 0)
        return true;
    ::unlinkat(folder_, temporary.constData(), 0);
    return false;
}

QString LinkRefusalText(const QString& action, const QString& link)
{
    return u"已拒绝"_s + action + u"：路径中的 "_s + link + u" 是链接，可能指向服务器文件夹以外"_s;
}
