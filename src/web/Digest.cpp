#include "web/Digest.h"

#include "core/RegularFile.h"

#include <QFile>
#include <QRegularExpression>

QString ComputeDigest(const QByteArray& bytes, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, algorithm).toHex().toUpper());
}

QString Md5Text(const QByteArray& bytes, bool uppercase, bool shortForm)
{
    QString text = ComputeDigest(bytes, QCryptographicHash::Md5);
    if (!uppercase)
        text = text.toLower();
    return shortForm ? text.mid(8, 16) : text;
}

QString FileMd5Text(const QString& path)
{
    QFile file(path);
    if (OpenForReading(file) != ReadOpening::Opened)
        return {};
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

bool IsMd5Text(const QString& text)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Fa-f]{32}")));
    return pattern.match(text).hasMatch();
}
