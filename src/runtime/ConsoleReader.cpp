#include "runtime/ConsoleReader.h"

#include "runtime/ConsoleTranslation.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>

namespace {
// A line without its end is shown after this much quiet (a prompt, say); it
// is still handled as one line when it ends.
constexpr int kQuietFlushMs = 150;
} // namespace

ConsoleReader::ConsoleReader() : quietTimer_(this)
{
    // A few helpers at most: the window thread and the server need cores too.
    pool_.setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2 - 1, 0, 3));
    pool_.setObjectName(QStringLiteral("console rules"));
    quietTimer_.setSingleShot(true);
    quietTimer_.setInterval(kQuietFlushMs);
    connect(&quietTimer_, &QTimer::timeout, this, &ConsoleReader::showPartial);
}

void ConsoleReader::reset(quint64 run)
{
    run_ = run;
    lines_.clear();
    quietTimer_.stop();
    pipeline_ = ConsolePipeline();
    pipeline_.setKeywordTable(table_);
    pipeline_.setKeepReadLines(keepReadLines_);
}

void ConsoleReader::setKeepReadLines(bool keep)
{
    keepReadLines_ = keep;
    pipeline_.setKeepReadLines(keep);
}

void ConsoleReader::setKeywordTable(const ConsoleKeywordTable& table)
{
    table_ = table;
    pipeline_.setKeywordTable(table);
}

void ConsoleReader::post(const QByteArray& bytes)
{
    QMutexLocker lock(&inboxLock_);
    inbox_.append(bytes);
    if (!drainPending_) {
        drainPending_ = true;
        QMetaObject::invokeMethod(this, &ConsoleReader::drain, Qt::QueuedConnection);
    }
    // While the caller waits it reads nothing more, and the pipe fills.
    const QDeadlineTimer deadline(kMaxPostWaitMs);
    while (inbox_.size() > kMaxWaitingBytes && !deadline.hasExpired())
        taken_.wait(&inboxLock_, deadline);
}

namespace {
// At most this much in one batch, so the window takes its share in steps it
// can answer between.
constexpr qsizetype kMaxBatchBytes = 1024 * 1024;
} // namespace

void ConsoleReader::drain()
{
    QByteArray bytes;
    {
        QMutexLocker lock(&inboxLock_);
        if (inbox_.size() <= kMaxBatchBytes) {
            bytes.swap(inbox_);
            drainPending_ = false;
        } else {
            bytes = inbox_.first(kMaxBatchBytes);
            inbox_.remove(0, kMaxBatchBytes);
            QMetaObject::invokeMethod(this, &ConsoleReader::drain, Qt::QueuedConnection);
        }
        taken_.wakeAll();
    }
    feed(bytes);
}

void ConsoleReader::feed(const QByteArray& bytes)
{
    QStringList complete = lines_.feed(bytes);
    if (!complete.isEmpty())
        hand(std::move(complete), true, false);
    if (lines_.hasPartial())
        quietTimer_.start();
    else
        quietTimer_.stop();
}

void ConsoleReader::finish(quint64 run)
{
    if (run != run_)
        return;
    // Whatever is still waiting comes before the end.
    QByteArray waiting;
    {
        QMutexLocker lock(&inboxLock_);
        waiting.swap(inbox_);
        taken_.wakeAll();
    }
    for (qsizetype at = 0; at < waiting.size(); at += kMaxBatchBytes)
        feed(waiting.sliced(at, std::min(kMaxBatchBytes, waiting.size() - at)));
    quietTimer_.stop();
    QStringList rest;
    if (lines_.hasPartial())
        rest.append(lines_.takeRest());
    const bool lastLineEnded = rest.isEmpty();
    hand(std::move(rest), lastLineEnded, true);
}

void ConsoleReader::hand(QStringList lines, bool lastLineEnded, bool outputEnded)
{
    auto batch = std::make_shared<ConsoleBatch>(pipeline_.process(
        std::move(lines), lastLineEnded, lines_.cuts(), pool_.maxThreadCount() > 0 ? &pool_ : nullptr));
    batch->run = run_;
    batch->outputEnded = outputEnded;
    Q_EMIT batchReady(batch);
}

void ConsoleReader::showPartial()
{
    // Shown as it stands; it is replaced once the line has ended and been
    // through the rules as a whole.
    if (lines_.hasPartial())
        Q_EMIT partialLine(run_, StripAnsiSequences(lines_.partialText()));
}
