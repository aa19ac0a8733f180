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
    m_server.listen(QHostAddress(QHostAddress::LocalHost), 0);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this]() {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() { onReadable(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket]() {
                m_pending.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

LocalHttpServer::~LocalHttpServer()
{
    m_server.close();
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>()) {
        socket->disconnect();
        socket->abort();
    }
}

QString LocalHttpServer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

QUrl LocalHttpServer::url(const QByteArray& path) const
{
    return QUrl(base() + QString::fromLatin1(path));
}

void LocalHttpServer::setReply(const QByteArray& path, const Reply& reply)
{
    m_replies.insert(path, reply);
}

QByteArray LocalHttpServer::lastHeader(const QByteArray& path, const QByteArray& name) const
{
    return m_lastHeaders.value(path).value(name.toLower());
}

void LocalHttpServer::onReadable(QTcpSocket* socket)
{
    QByteArray& buffer = m_pending[socket];
    buffer += socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    buffer.clear();
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    const QByteArray path = requestLine.value(1);
    QHash<QByteArray, QByteArray> headers;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    m_counts[path] += 1;
    m_lastHeaders.insert(path, headers);
    answer(socket, path);
}

void LocalHttpServer::answer(QTcpSocket* socket, const QByteArray& path)
{
    Reply reply = m_replies.value(path, Reply{404, "not found", Shape::Normal, "text/plain"});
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

    const bool half = reply.shape == Shape::Truncated || reply.shape == Shape::Stalled;
    socket->write(head + (half ? body.left(body.size() / 2) : body));
    if (reply.shape != Shape::Stalled)
        socket->disconnectFromHost();
}
