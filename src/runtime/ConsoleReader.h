#pragma once

#include "runtime/ConsoleLines.h"
#include "runtime/ConsolePipeline.h"

#include <QByteArray>
#include <QMutex>
#include <QWaitCondition>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <memory>

using ConsoleBatchPtr = std::shared_ptr<const ConsoleBatch>;

// The server's output from bytes to finished lines, on a thread of its own:
// line assembly and decoding, then every rule of ConsolePipeline. It waits
// for bytes in its thread's event loop and hands each read's lines over as one
// batch. Bytes are posted from the thread that owns the server's process;
// what arrives while the reader is busy is taken in one go, so a reader that
// falls behind catches up with larger batches. One that falls far behind
// holds the poster back a moment at a time, so that the server waits for the
// console as it waits for a terminal instead of the bytes piling up.
// Everything else is called through queued calls on the reader's thread.
class ConsoleReader : public QObject {
    Q_OBJECT
public:
    ConsoleReader();

    // A new run begins: nothing of the previous one is kept.
    void reset(quint64 run);
    void setKeywordTable(const ConsoleKeywordTable& table);
    void setKeepReadLines(bool keep);
    // Bytes as the process gave them; may be called from any thread other
    // than the reader's. Waits up to kMaxPostWaitMs while more than
    // kMaxWaitingBytes are waiting.
    void post(const QByteArray& bytes);
    static constexpr qsizetype kMaxWaitingBytes = 2 * 1024 * 1024;
    static constexpr int kMaxPostWaitMs = 40;
    // Bytes as the process gave them, on the reader's thread.
    void feed(const QByteArray& bytes);
    // The output has ended: the unfinished line, if any, is handed over as the
    // last line, and the batch says that the output has ended.
    void finish(quint64 run);

Q_SIGNALS:
    void batchReady(const ConsoleBatchPtr& batch);
    // A line that has not ended yet, as it stands, after a pause in it.
    void partialLine(quint64 run, const QString& text);

private:
    void drain();
    void hand(QStringList lines, bool lastLineEnded, bool outputEnded);
    void showPartial();

    ConsoleLines lines_;
    ConsolePipeline pipeline_;
    ConsoleKeywordTable table_;
    bool keepReadLines_ = false;
    QTimer quietTimer_;
    // Threads that share the rules of a large read with this one.
    QThreadPool pool_;
    quint64 run_ = 0;
    // Bytes posted and not taken yet, and whether the reader has been told.
    QMutex inboxLock_;
    QByteArray inbox_;
    bool drainPending_ = false;
    QWaitCondition taken_;
};

Q_DECLARE_METATYPE(ConsoleBatchPtr)
