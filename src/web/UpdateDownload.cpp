#include "web/UpdateDownload.h"

#include "core/RegularFile.h"
#include "web/AddressRules.h"
#include "web/Digest.h"
#include "web/HttpClient.h"
#include "web/UpdateTarget.h"

#include <QNetworkReply>
#include <QTimer>

namespace {

// Errors that mean no network could be used at all, rather than that this
// address failed.
bool IsNetworkUnavailable(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return true;
    default:
        return false;
    }
}

int StatusOf(const QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

UpdateDownload::UpdateDownload(HttpClient& client, QObject* parent)
    : QObject(parent)
    , client_(client)
{
}

UpdateDownload::~UpdateDownload()
{
    cancel();
}

QString UpdateDownload::partPath() const
{
    return target_.isEmpty() ? QString() : PartFilePath(target_);
}

QList<QPair<QByteArray, QByteArray>> UpdateDownload::RequestHeaders()
{
    return {{"Accept", "*/*"}, {"Accept-Language", "zh-cn"}, {"Accept-Encoding", "identity"}};
}

bool UpdateDownload::start(const UpdateInfoRecord& info, const QString& programFolder,
                           const QString& programFileName)
{
    if (state_ != State::Idle)
        return false;
    state_ = State::Downloading;
    expectedMd5_ = info.Md5;

    if (!IsTrustedServiceUrl(info.DownloadUrl)) {
        refuseLater(OpenAddressFailedMessage());
        return true;
    }
    if (!IsMd5Text(info.Md5)) {
        refuseLater(InvalidMd5Message());
        return true;
    }
    const std::optional<QString> target = UpdateTargetPath(programFolder, programFileName, info.LatestVersion);
    // A FIFO or device at the download's names is left alone: opening it would
    // wait for a reader, and the new program would be renamed over it.
    if (!target || EntryAt(PartFilePath(*target)) == PathEntry::Special || EntryAt(*target) == PathEntry::Special) {
        refuseLater(FileFailedMessage());
        return true;
    }
    target_ = *target;
    file_.setFileName(partPath());
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        refuseLater(FileFailedMessage());
        return true;
    }
    reply_ = client_.openStream(RequestKind::Download, QUrl(info.DownloadUrl), RequestHeaders());
    if (!reply_) {
        refuseLater(OpenAddressFailedMessage());
        return true;
    }
    clock_.start();
    connect(reply_, &QNetworkReply::readyRead, this, &UpdateDownload::writeAvailable);
    connect(reply_, &QNetworkReply::finished, this, &UpdateDownload::onFinished);
    return true;
}

void UpdateDownload::refuseLater(const UpdateMessage& message)
{
    // The refusal is shown once the caller (a window being created) has returned.
    state_ = State::Failed;
    failure_ = message;
    stopTransfer();
    QTimer::singleShot(0, this, [this]() { Q_EMIT failed(failure_); });
}

void UpdateDownload::fail(const UpdateMessage& message)
{
    state_ = State::Failed;
    failure_ = message;
    stopTransfer();
    Q_EMIT failed(message);
}

void UpdateDownload::stopTransfer()
{
    if (reply_) {
        reply_->disconnect(this);
        client_.abort(RequestKind::Download);
        reply_ = nullptr;
    }
    if (file_.isOpen())
        file_.close();
    if (!target_.isEmpty())
        QFile::remove(partPath());
}

bool UpdateDownload::headersAcceptable() const
{
    if (StatusOf(reply_) != 200)
        return false;
    const QByteArray encoding = reply_->rawHeader("Content-Encoding").trimmed().toLower();
    return encoding.isEmpty() || encoding == "identity";
}

void UpdateDownload::writeAvailable()
{
    // A reply that failed, or an error page, ends on its own soon; finished()
    // tells why.
    if (state_ != State::Downloading || !reply_ || reply_->error() != QNetworkReply::NoError
        || StatusOf(reply_) != 200)
        return;
    if (!headersAcceptable()) {
        fail(OpenAddressFailedMessage());
        return;
    }
    total_ = qMax<qint64>(0, reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    const QByteArray piece = reply_->readAll();
    if (piece.isEmpty())
        return;
    if (file_.write(piece) != piece.size()) {
        fail(FileFailedMessage());
        return;
    }
    done_ += piece.size();
    const qint64 elapsed = clock_.elapsed();
    Q_EMIT progress(total_, done_, elapsed > 0 ? elapsed : 10, done_);
}

void UpdateDownload::onFinished()
{
    if (state_ != State::Downloading || !reply_)
        return;
    const int status = StatusOf(reply_);
    const QNetworkReply::NetworkError error = reply_->error();
    if (status == 0) {
        fail(IsNetworkUnavailable(error) ? InternetErrorMessage() : OpenAddressFailedMessage());
        return;
    }
    if (!headersAcceptable()) {
        fail(OpenAddressFailedMessage());
        return;
    }
    if (error != QNetworkReply::NoError) {
        fail(ReadFailedMessage());
        return;
    }
    writeAvailable();
    if (state_ != State::Downloading)
        return;
    const bool flushed = file_.flush();
    file_.close();
    if (!flushed || file_.error() != QFileDevice::NoError) {
        fail(FileFailedMessage());
        return;
    }
    if (total_ > 0 && done_ != total_) {
        fail(ReadFailedMessage());
        return;
    }
    reply_->disconnect(this);
    reply_ = nullptr;
    state_ = State::Downloaded;
    Q_EMIT transferComplete();
}

UpdateDownload::State UpdateDownload::verifyAndInstall()
{
    if (state_ != State::Downloaded)
        return state_;
    const QString part = partPath();
    actualMd5_ = FileMd5Text(part);
    if (actualMd5_.isEmpty() || actualMd5_.compare(expectedMd5_, Qt::CaseInsensitive) != 0) {
        QFile::remove(part);
        state_ = State::Mismatched;
        return state_;
    }
    if (QFile::exists(target_))
        QFile::remove(target_);
    if (!QFile::rename(part, target_)) {
        QFile::remove(part);
        state_ = State::Failed;
        failure_ = FileFailedMessage();
        return state_;
    }
    const QFileDevice::Permissions executable =
        QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    if (!QFile::setPermissions(target_, QFile::permissions(target_) | executable)) {
        QFile::remove(target_);
        state_ = State::Failed;
        failure_ = FileFailedMessage();
        return state_;
    }
    state_ = State::Installed;
    return state_;
}

void UpdateDownload::cancel()
{
    if (state_ != State::Downloading && state_ != State::Downloaded)
        return;
    state_ = State::Cancelled;
    stopTransfer();
}
