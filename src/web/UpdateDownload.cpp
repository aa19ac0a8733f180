#include "web/UpdateDownload.h"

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
    , m_client(client)
{
}

UpdateDownload::~UpdateDownload()
{
    cancel();
}

QString UpdateDownload::partPath() const
{
    return m_target.isEmpty() ? QString() : PartFilePath(m_target);
}

QList<QPair<QByteArray, QByteArray>> UpdateDownload::RequestHeaders()
{
    return {{"Accept", "*/*"}, {"Accept-Language", "zh-cn"}, {"Accept-Encoding", "identity"}};
}

bool UpdateDownload::start(const UpdateInfoRecord& info, const QString& programFolder,
                           const QString& programFileName)
{
    if (m_state != State::Idle)
        return false;
    m_state = State::Downloading;
    m_expectedMd5 = info.Md5;

    if (!IsTrustedServiceUrl(info.DownloadUrl)) {
        refuseLater(OpenAddressFailedMessage());
        return true;
    }
    if (!IsMd5Text(info.Md5)) {
        refuseLater(InvalidMd5Message());
        return true;
    }
    const std::optional<QString> target = UpdateTargetPath(programFolder, programFileName, info.LatestVersion);
    if (!target) {
        refuseLater(FileFailedMessage());
        return true;
    }
    m_target = *target;
    m_file.setFileName(partPath());
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        refuseLater(FileFailedMessage());
        return true;
    }
    m_reply = m_client.openStream(RequestKind::Download, QUrl(info.DownloadUrl), RequestHeaders());
    if (!m_reply) {
        refuseLater(OpenAddressFailedMessage());
        return true;
    }
    m_clock.start();
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateDownload::writeAvailable);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateDownload::onFinished);
    return true;
}

void UpdateDownload::refuseLater(const UpdateMessage& message)
{
    // The refusal is shown once the caller (a window being created) has returned.
    m_state = State::Failed;
    m_failure = message;
    stopTransfer();
    QTimer::singleShot(0, this, [this]() { Q_EMIT failed(m_failure); });
}

void UpdateDownload::fail(const UpdateMessage& message)
{
    m_state = State::Failed;
    m_failure = message;
    stopTransfer();
    Q_EMIT failed(message);
}

void UpdateDownload::stopTransfer()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_client.abort(RequestKind::Download);
        m_reply = nullptr;
    }
    if (m_file.isOpen())
        m_file.close();
    if (!m_target.isEmpty())
        QFile::remove(partPath());
}

bool UpdateDownload::headersAcceptable() const
{
    if (StatusOf(m_reply) != 200)
        return false;
    const QByteArray encoding = m_reply->rawHeader("Content-Encoding").trimmed().toLower();
    return encoding.isEmpty() || encoding == "identity";
}

void UpdateDownload::writeAvailable()
{
    // A reply that failed, or an error page, ends on its own soon; finished()
    // tells why.
    if (m_state != State::Downloading || !m_reply || m_reply->error() != QNetworkReply::NoError
        || StatusOf(m_reply) != 200)
        return;
    if (!headersAcceptable()) {
        fail(OpenAddressFailedMessage());
        return;
    }
    m_total = qMax<qint64>(0, m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    const QByteArray piece = m_reply->readAll();
    if (piece.isEmpty())
        return;
    if (m_file.write(piece) != piece.size()) {
        fail(FileFailedMessage());
        return;
    }
    m_done += piece.size();
    const qint64 elapsed = m_clock.elapsed();
    Q_EMIT progress(m_total, m_done, elapsed > 0 ? elapsed : 10, m_done);
}

void UpdateDownload::onFinished()
{
    if (m_state != State::Downloading || !m_reply)
        return;
    const int status = StatusOf(m_reply);
    const QNetworkReply::NetworkError error = m_reply->error();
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
    if (m_state != State::Downloading)
        return;
    const bool flushed = m_file.flush();
    m_file.close();
    if (!flushed || m_file.error() != QFileDevice::NoError) {
        fail(FileFailedMessage());
        return;
    }
    if (m_total > 0 && m_done != m_total) {
        fail(ReadFailedMessage());
        return;
    }
    m_reply->disconnect(this);
    m_reply = nullptr;
    m_state = State::Downloaded;
    Q_EMIT transferComplete();
}

UpdateDownload::State UpdateDownload::verifyAndInstall()
{
    if (m_state != State::Downloaded)
        return m_state;
    const QString part = partPath();
    m_actualMd5 = FileMd5Text(part);
    if (m_actualMd5.isEmpty() || m_actualMd5.compare(m_expectedMd5, Qt::CaseInsensitive) != 0) {
        QFile::remove(part);
        m_state = State::Mismatched;
        return m_state;
    }
    if (QFile::exists(m_target))
        QFile::remove(m_target);
    if (!QFile::rename(part, m_target)) {
        QFile::remove(part);
        m_state = State::Failed;
        m_failure = FileFailedMessage();
        return m_state;
    }
    const QFileDevice::Permissions executable =
        QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    if (!QFile::setPermissions(m_target, QFile::permissions(m_target) | executable)) {
        QFile::remove(m_target);
        m_state = State::Failed;
        m_failure = FileFailedMessage();
        return m_state;
    }
    m_state = State::Installed;
    return m_state;
}

void UpdateDownload::cancel()
{
    if (m_state != State::Downloading && m_state != State::Downloaded)
        return;
    m_state = State::Cancelled;
    stopTransfer();
}
