/*
 * Asks the system what stands at a path, and opens it for reading only when that is a regular
 * file. Links are followed, except by EntryExists. Opening looks twice, by name before the open
 * and by handle after it.
 */
#include "core/RegularFile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

PathEntry entryOf(const struct stat& st)
{
    if (S_ISREG(st.st_mode))
        return PathEntry::RegularFile;
    return S_ISDIR(st.st_mode) ? PathEntry::Folder : PathEntry::Special;
}

} // namespace

bool EntryExists(const QString& path)
{
    struct stat st;
    // lstat looks at the link itself, so a link whose target is gone still counts.
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

PathEntry EntryAt(const QString& path)
{
    struct stat st;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return PathEntry::Missing;
    return entryOf(st);
}

ReadOpening OpenForReading(QFile& file)
{
    const QByteArray name = QFile::encodeName(file.fileName());
    if (name.isEmpty())
        return ReadOpening::Missing;
    struct stat st;
    // EACCES means a folder on the way may not be searched, so nothing is known about the file and
    // Missing would claim too much.
    if (::stat(name.constData(), &st) != 0)
        return errno == EACCES ? ReadOpening::Failed : ReadOpening::Missing;
    if (entryOf(st) != PathEntry::RegularFile)
        return ReadOpening::NotAFile;
    // Something else may take the file's place between the look and the
    // open: the open does not wait on a FIFO, and what was opened is looked
    // at again.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return ReadOpening::Failed;
    ReadOpening opening = ReadOpening::Failed;
    if (::fstat(fd, &st) == 0) {
        // O_NONBLOCK was needed for the open alone and is taken off before the handle goes to
        // file, which then closes it.
        const int flags = ::fcntl(fd, F_GETFL);
        if (entryOf(st) != PathEntry::RegularFile)
            opening = ReadOpening::NotAFile;
        else if (flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0
                 && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return ReadOpening::Opened;
    }
    ::close(fd);
    return opening;
}
