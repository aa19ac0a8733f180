#pragma once

#include "web/UpdateInfo.h"
#include "web/UpdateTexts.h"

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QPointer>

class HttpClient;
class QNetworkReply;

// The download of a new version and its check, a small state machine:
//
//   Idle -> Downloading -> Downloaded -> Installed | Mismatched
//              |              |
//              +--> Failed    +--> Cancelled (also from Downloading)
//
// The file is fetched unencoded from the record's DownloadUrl (status 200
// only) into "<target>.part" beside the program. When the transfer has ended,
// whole, the handler calls verifyAndInstall(): only a file whose MD5 matches
// the announced one becomes the target and is made executable. A failure, a
// mismatch or a cancel deletes the part file, so nothing unverified is left
// that could be started.
class UpdateDownload : public QObject {
    Q_OBJECT
public:
    enum class State { Idle, Downloading, Downloaded, Installed, Mismatched, Failed, Cancelled };

    explicit UpdateDownload(HttpClient& client, QObject* parent = nullptr);
    // A download still running is cancelled.
    ~UpdateDownload() override;

    // Starts the download of info.LatestVersion to
    // UpdateTargetPath(programFolder, programFileName, ...). It is refused
    // when the address is not https (or loopback), the MD5 is not 32
    // hexadecimal digits, the version cannot stand in a file name or the part
    // file cannot be created; a refusal is reported by failed() from the
    // event loop, never from inside this call. Answers false, doing nothing,
    // once a download has been started.
    bool start(const UpdateInfoRecord& info, const QString& programFolder, const QString& programFileName);

    // In state Downloaded: compares the part file's MD5 with the announced one
    // (in either case). A match renames the part file to the target, replacing
    // an older file of that name, and makes it executable: Installed. A
    // mismatch deletes the part file: Mismatched, with actualMd5() for the
    // box. A file that cannot be renamed or made executable: Failed (with
    // failureMessage()). In any other state it changes nothing.
    State verifyAndInstall();

    // Stops a running transfer and deletes the part file; nothing once
    // verifyAndInstall() has run.
    void cancel();

    State state() const { return state_; }
    QString targetPath() const { return target_; }
    QString partPath() const;
    QString expectedMd5() const { return expectedMd5_; }
    QString actualMd5() const { return actualMd5_; }
    UpdateMessage failureMessage() const { return failure_; }

    // The headers of the download request.
    static QList<QPair<QByteArray, QByteArray>> RequestHeaders();

Q_SIGNALS:
    // After every piece written: the announced length (0 when none), the
    // bytes written, the milliseconds since the start (never 0) and the bytes
    // received by this transfer. FormatUpdateProgress(total, done) gives the
    // window's texts.
    void progress(qint64 total, qint64 done, qint64 elapsedMs, qint64 received);
    // The whole file is in the part file; from here cancel no longer applies
    // to a transfer, and verifyAndInstall() is next.
    void transferComplete();
    // The download was refused or failed; the part file is gone.
    void failed(const UpdateMessage& message);

private:
    void refuseLater(const UpdateMessage& message);
    void fail(const UpdateMessage& message);
    void stopTransfer();
    bool headersAcceptable() const;
    void writeAvailable();
    void onFinished();

    HttpClient& client_;
    State state_ = State::Idle;
    QPointer<QNetworkReply> reply_;
    QFile file_;
    QElapsedTimer clock_;
    QString target_;
    QString expectedMd5_;
    QString actualMd5_;
    UpdateMessage failure_;
    qint64 total_ = 0;
    qint64 done_ = 0;
};
