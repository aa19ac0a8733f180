#include "desktop/SystemFiles.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <limits>

QByteArray ReadSystemFile(const QString& root, const QString& path)
{
    QFile file(QDir(root).filePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Files under proc report a size of 0; readAll reads them to their end.
    QByteArray text = file.readAll();
    if (text.isNull())
        text = QByteArray("");
    return text;
}

std::optional<QByteArray> FieldValue(const QByteArray& text, QByteArrayView name, char separator)
{
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype at = line.indexOf(separator);
        if (at < 0 || line.first(at).trimmed() != name)
            continue;
        return line.sliced(at + 1).trimmed();
    }
    return std::nullopt;
}

std::optional<qint64> LeadingWholeNumber(QByteArrayView value)
{
    const QByteArray trimmed = value.toByteArray().trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && !QChar::isSpace(uchar(trimmed[end])))
        ++end;
    const QByteArray first = trimmed.first(end);
    bool ok = false;
    const qint64 whole = first.toLongLong(&ok);
    if (ok)
        return whole;
    const double number = first.toDouble(&ok);
    if (!ok || std::isnan(number))
        return std::nullopt;
    const double truncated = std::trunc(number);
    if (truncated >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (truncated <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return qint64(truncated);
}
