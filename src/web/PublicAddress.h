#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The machine's public address as the address service tells it, and the
// texts built from it.

// The address in a reply: status 200 and a body that, trimmed, is an IPv4 or
// IPv6 address (without a scope). Nothing otherwise. The address is given in
// its usual written form ("203.0.113.7", "2001:db8::1").
std::optional<QString> ParsePublicAddress(int status, const QByteArray& body);

// What players connect to: address + ":" + port, an IPv6 address in brackets
// ("[2001:db8::1]:25565"). An empty port leaves the colon at the end.
QString ServerAddressText(const QString& address, const QString& port);

// The question after a lookup (Yes/No, question icon); Yes copies
// ServerAddressText(address, port).
QString CopyAddressQuestion(const QString& address, const QString& port);

// The balloons (title "提示"): a failed lookup (warning), a copied address
// (information).
inline const QString kAddressBalloonTitle = QStringLiteral(u"提示");
inline const QString kAddressLookupFailedText = QStringLiteral(u"无法获取IP地址,请稍后尝试");
inline constexpr int kAddressLookupFailedKind = 2;
inline const QString kAddressCopiedText =
    QStringLiteral(u"IP地址与端口已复制到剪贴板\r\nTips:25565是MC的默认端口可以不用加哦");
inline constexpr int kAddressCopiedKind = 1;
