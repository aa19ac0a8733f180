#include "web/HttpClient.h"

#include "web/AddressRules.h"

#include <QHostAddress>
#include <QNetworkProxyFactory>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

// The system's proxy for every address but a loopback one, which is always
// reached directly.
class SystemProxyExceptLoopback : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        QHostAddress address;
        if (address.setAddress(query.peerHostName()) && address.isLoopback())
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

} // namespace

HttpClient::HttpClient(QObject* parent)
    : QObject(parent)
{
    manager_.setProxyFactory(new SystemProxyExceptLoopback);
    manager_.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

HttpClient::~HttpClient()
{
    const QList<QNetworkReply*> replies = inFlight_.values();
    inFlight_.clear();
    for (QNetworkReply* reply : replies) {
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    }
}

void HttpClient::setTimeout(int milliseconds)
{
    timeoutMs_ = milliseconds > 0 ? milliseconds : kDefaultTimeoutMs;
}

bool HttpClient::isBusy(RequestKind kind) const
{
    return inFlight_.contains(kind);
}

QNetworkRequest HttpClient::buildRequest(const QUrl& url) const
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    return request;
}

QNetworkReply* HttpClient::startRequest(RequestKind kind, const QNetworkRequest& request)
{
    if (isBusy(kind) || !IsTrustedServiceUrl(request.url()))
        return nullptr;
    QNetworkReply* reply = manager_.get(request);
    inFlight_.insert(kind, reply);
    connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
        if (IsTrustedServiceUrl(target))
            Q_EMIT reply->redirectAllowed();
        else
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, kind, reply]() {
        if (inFlight_.value(kind) == reply)
            inFlight_.remove(kind);
        reply->deleteLater();
    });
    return reply;
}

bool HttpClient::get(RequestKind kind, const QUrl& url, QObject* context, Callback done)
{
    QNetworkReply* reply = startRequest(kind, buildRequest(url));
    if (!reply)
        return false;

    struct Watch {
        bool timedOut = false;
        bool tooLarge = false;
    };
    auto watch = std::make_shared<Watch>();
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [reply, watch]() {
        watch->timedOut = true;
        reply->abort();
    });
    deadline->start(timeoutMs_);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, watch](qint64 received, qint64) {
        if (received > kMaxReplyBytes) {
            watch->tooLarge = true;
            reply->abort();
        }
    });

    const QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    connect(reply, &QNetworkReply::finished, this, [reply, watch, guard, hasContext, done]() {
        if (reply->property("abortedByClient").toBool() || (hasContext && !guard))
            return;
        HttpResult result;
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.error = reply->error();
        result.timedOut = watch->timedOut;
        if (watch->tooLarge && result.error == QNetworkReply::NoError)
            result.error = QNetworkReply::OperationCanceledError;
        if (result.ok())
            result.body = reply->readAll();
        done(result);
    });
    return true;
}

QNetworkReply* HttpClient::openStream(RequestKind kind, const QUrl& url, const Headers& headers)
{
    QNetworkRequest request = buildRequest(url);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    request.setTransferTimeout(timeoutMs_);
    return startRequest(kind, request);
}

void HttpClient::abort(RequestKind kind)
{
    QNetworkReply* reply = inFlight_.value(kind);
    if (!reply)
        return;
    reply->setProperty("abortedByClient", true);
    reply->abort();
}
