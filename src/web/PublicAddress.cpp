#include "web/PublicAddress.h"

#include <QHostAddress>

std::optional<QString> ParsePublicAddress(int status, const QByteArray& body)
{
    if (status != 200)
        return std::nullopt;
    const QString text = QString::fromUtf8(body).trimmed();
    QHostAddress address;
    if (text.isEmpty() || !address.setAddress(text) || !address.scopeId().isEmpty())
        return std::nullopt;
    const auto protocol = address.protocol();
    if (protocol != QAbstractSocket::IPv4Protocol && protocol != QAbstractSocket::IPv6Protocol)
        return std::nullopt;
    return address.toString();
}

QString ServerAddressText(const QString& address, const QString& port)
{
    const bool ipv6 = address.contains(u':');
    return (ipv6 ? u'[' + address + u']' : address) + u':' + port;
}

QString CopyAddressQuestion(const QString& address, const QString& port)
{
    return QStringLiteral(u"您的IP与端口是：\r\n[") + ServerAddressText(address, port)
        + QStringLiteral(u"]\r\n\r\n是否复制IP与端口？");
}
