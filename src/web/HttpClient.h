#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPair>
#include <QUrl>

#include <functional>

// The program's one HTTP client, used on the GUI thread. Every request is
// asynchronous: a call starts it and returns; the answer comes through the
// event loop. Nothing here waits.
//
// Requests come in kinds, and one request of a kind is in flight at a time:
// asking again while one is running starts nothing. Only trusted addresses are
// fetched (IsTrustedServiceUrl: https with its certificate checked, plain http
// to loopback only), redirects included. The system's proxy settings apply to
// every address but loopback ones.

enum class RequestKind { Notices, Version, PublicAddress, Download };

struct HttpResult {
    int status = 0;                 // the reply's HTTP status; 0 when none arrived
    QByteArray body;                // the whole body when the request succeeded, empty otherwise
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    bool timedOut = false;

    // Status 200 and the whole body received in time.
    bool ok() const { return status == 200 && error == QNetworkReply::NoError && !timedOut; }
};

class HttpClient : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 15000;
    // Longest body kept by get(); a longer reply fails.
    static constexpr qint64 kMaxReplyBytes = 1024 * 1024;

    using Headers = QList<QPair<QByteArray, QByteArray>>;
    using Callback = std::function<void(const HttpResult&)>;

    explicit HttpClient(QObject* parent = nullptr);
    ~HttpClient() override;

    // For get() the longest a whole request may take, for openStream() the
    // longest pause in a transfer.
    void setTimeout(int milliseconds);
    int timeout() const { return timeoutMs_; }

    bool isBusy(RequestKind kind) const;

    // A GET whose body is collected whole. `done` is called once, on the GUI
    // thread, when the request has ended in any way (not when `context` is
    // gone by then, nor after abort()). Answers false and starts nothing while
    // a request of this kind is in flight or when the address is not trusted.
    bool get(RequestKind kind, const QUrl& url, QObject* context, Callback done);

    // A GET whose body the caller reads as it arrives (readyRead, finished).
    // Same refusals, then nullptr. The reply stays the client's: it is in
    // flight until it has finished and is deleted later on its own; a transfer
    // that pauses longer than the time-out ends with an error.
    QNetworkReply* openStream(RequestKind kind, const QUrl& url, const Headers& headers = {});

    // Ends the request of this kind, if one is in flight. A get() callback is
    // not called; a stream's reply finishes with OperationCanceledError.
    void abort(RequestKind kind);

private:
    QNetworkRequest buildRequest(const QUrl& url) const;
    QNetworkReply* startRequest(RequestKind kind, const QNetworkRequest& request);

    QNetworkAccessManager manager_;
    QHash<RequestKind, QNetworkReply*> inFlight_;
    int timeoutMs_ = kDefaultTimeoutMs;
};
