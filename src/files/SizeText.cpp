/*
 * Turns a byte count, given directly or read from a file's stat data, into short text, choosing a
 * unit first and then cutting the digits.
 */
#include "files/SizeText.h"

#include <QFileInfo>

#include <array>

using namespace Qt::StringLiterals;

QString FormatByteSize(qint64 bytes)
{
    if (bytes <= 0)
        return u"0"_s;
    if (bytes < 1024)
        return QString::number(bytes) + u" B"_s;

    static const std::array<QString, 6> units = {u"KB"_s, u"MB"_s, u"GB"_s, u"TB"_s, u"PB"_s, u"EB"_s};
    const quint64 value = quint64(bytes);
    int unit = 0;
    quint64 divisor = 1024;
    // A unit holds values up to 999; from 1000 on the next one is used.
    while (unit + 1 < int(units.size()) && value / divisor >= 1000) {
        ++unit;
        divisor *= 1024;
    }
    const quint64 whole = value / divisor;
    const int decimals = whole < 10 ? 2 : whole < 100 ? 1 : 0;
    QString text = QString::number(whole);
    if (decimals > 0) {
        // Long division keeps every digit exact, without overflow.
        text += u'.';
        // For 1332 bytes whole is 1 and rest 308: 3080 / 1024 gives 3 and leaves 8, 80 / 1024
        // gives 0, so "1.30 KB". rest stays below the divisor, at most 2^60, so ten times it still
        // fits.
        quint64 rest = value % divisor;
        for (int i = 0; i < decimals; ++i) {
            rest *= 10;
            text += QChar(u'0' + int(rest / divisor));
            rest %= divisor;
        }
    }
    return text + u' ' + units[unit];
}

QString GetFileSizeText(const QString& path, bool formatted)
{
    const QFileInfo info(path);
    const qint64 size = info.exists() ? info.size() : 0;
    return formatted ? FormatByteSize(size) : QString::number(size);
}
