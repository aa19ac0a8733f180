#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// FIFOs in the place of files, and a deadline for what a test does with them.

inline bool MakeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

inline bool IsFifo(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Runs `call` and says whether it returned before the deadline. An open of a
// FIFO waits for the other end: a reader for a writer, a writer for a reader.
// So that such a wait fails the test instead of hanging it, a watchdog thread,
// once the deadline has passed, holds each FIFO open for reading (and empties
// it) and opens and closes it for writing, over and over until `call` has
// returned: every open waiting on them goes on, a reader to an end of file.
inline bool ReturnsPromptly(const QStringList& fifos, const std::function<void()>& call,
                            std::chrono::milliseconds deadline = std::chrono::seconds(10))
{
    std::mutex mutex;
    std::condition_variable returned;
    bool done = false;
    bool late = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (returned.wait_for(lock, deadline, [&] { return done; }))
            return;
        late = true;
        QList<int> readers;
        for (const QString& fifo : fifos)
            readers << ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
        while (!done) {
            lock.unlock();
            for (const QString& fifo : fifos) {
                const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
            char buffer[4096];
            for (const int fd : readers)
                while (fd >= 0 && ::read(fd, buffer, sizeof buffer) > 0) {
                }
            lock.lock();
            returned.wait_for(lock, std::chrono::milliseconds(10), [&] { return done; });
        }
        for (const int fd : readers)
            if (fd >= 0)
                ::close(fd);
    });
    call();
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    returned.notify_all();
    watchdog.join();
    return !late;
}
