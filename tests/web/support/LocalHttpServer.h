#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A small HTTP server on 127.0.0.1 for the web tests. Each path has a canned
// reply, which may be one of the faults a real server shows. Every connection
// is closed after its reply.
class LocalHttpServer {
public:
    enum class Shape {
        Normal,     // status, Content-Length and the body
        NoLength,   // no Content-Length: the body ends when the connection closes
        Truncated,  // Content-Length of the whole body, half of it sent, then closed
        Stalled,    // Content-Length of the whole body, half of it sent, then silence
        Silent,     // the request is read and never answered
        Deflated,   // the body compressed, with "Content-Encoding: deflate"
    };

    struct Reply {
        int status = 200;
        QByteArray body;
        Shape shape = Shape::Normal;
        QByteArray contentType = "application/json; charset=utf-8";
    };

    LocalHttpServer();
    ~LocalHttpServer();

    bool isListening() const { return server_.isListening(); }
    // "http://127.0.0.1:<port>"
    QString base() const;
    QUrl url(const QByteArray& path) const;

    void setReply(const QByteArray& path, const Reply& reply);
    // Requests that arrived for a path (the path includes its query).
    int requestCount(const QByteArray& path) const { return counts_.value(path); }
    // A header of the last request for a path, as it was sent.
    QByteArray lastHeader(const QByteArray& path, const QByteArray& name) const;

private:
    void onReadable(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QByteArray& path);

    QTcpServer server_;
    QHash<QByteArray, Reply> replies_;
    QHash<QByteArray, int> counts_;
    QHash<QByteArray, QHash<QByteArray, QByteArray>> lastHeaders_;
    QHash<QTcpSocket*, QByteArray> pending_;
};
