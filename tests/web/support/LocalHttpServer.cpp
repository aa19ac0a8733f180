/*
 * A small HTTP server for tests that answers from a table of prepared replies and can misbehave on
 * request. A connection's bytes are collected until the request header is complete, then the
 * request is counted, its headers are stored and the reply for its path is sent. Paths without a
 * prepared reply get a 404.
 */
#include "web/support/LocalHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace {

QByteArray ReasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

LocalHttpServer::LocalHttpServer()
{
    // Port 0 lets the system choose a free port, so test runs side by side do not collide; base()
    // reads the chosen one.
    server_.listen(QHostAddress(QHostAddress::LocalHost), 0);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this]() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() { onReadable(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket]() {
                // The buffers are keyed by socket pointer, so an entry left behind could be picked
                // up by a later socket at the same address.
                pending_.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

LocalHttpServer::~LocalHttpServer()
{
    server_.close();
    for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>()) {
        // Disconnecting first keeps abort() from running the handler above, which would touch
        // pending_ during destruction.
        socket->disconnect();
        socket->abort();
    }
}

QString LocalHttpServer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
}

QUrl LocalHttpServer::url(const QByteArray& path) const
{
    return QUrl(base() + QString::fromLatin1(path));
}

void LocalHttpServer::setReply(const QByteArray& path, const Reply& reply)
{
    replies_.insert(path, reply);
}

QByteArray LocalHttpServer::lastHeader(const QByteArray& path, const QByteArray& name) const
{
    return lastHeaders_.value(path).value(name.toLower());
}

void LocalHttpServer::onReadable(QTcpSocket* socket)
{
    QByteArray& buffer = pending_[socket];
    buffer += socket->readAll();
    // A request may arrive in several pieces, so nothing is parsed before the blank line that ends
    // the header.
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    buffer.clear();
    // Splitting at '\n' leaves a '\r' that trimmed() removes: "GET /a HTTP/1.1" yields the path
    // "/a".
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    const QByteArray path = requestLine.value(1);
    QHash<QByteArray, QByteArray> headers;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // Counted before answering, so silent and unknown paths count too.
    counts_[path] += 1;
    lastHeaders_.insert(path, headers);
    answer(socket, path);
}

void LocalHttpServer::answer(QTcpSocket* socket, const QByteArray& path)
{
    Reply reply = replies_.value(path, Reply{404, "not found", Shape::Normal, "text/plain"});
    if (reply.shape == Shape::Silent)
        return;

    QByteArray body = reply.body;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + ReasonPhrase(reply.status)
        + "\r\nContent-Type: " + reply.contentType + "\r\nConnection: close\r\n";
    if (reply.shape == Shape::Deflated) {
        body = qCompress(body).mid(4);  // the zlib stream without Qt's length prefix
        head += "Content-Encoding: deflate\r\n";
    }
    if (reply.shape != Shape::NoLength)
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "\r\n";

    // The length header still names the full body: of 25600 bytes, 12800 are sent. Truncated then
    // closes the connection, while Stalled leaves it open and the client waiting.
    const bool half = reply.shape == Shape::Truncated || reply.shape == Shape::Stalled;
    socket->write(head + (half ? body.left(body.size() / 2) : body));
    if (reply.shape != Shape::Stalled)
        socket->disconnectFromHost();
}
