#include "desktop/WmiDateTime.h"

#include <QTimeZone>

namespace {

bool allDigits(QStringView text)
{
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

int number(QStringView text, qsizetype from, qsizetype length)
{
    return text.sliced(from, length).toInt();
}

} // namespace

QDateTime ConvertWmiDateTime(const QString& text)
{
    const QStringView t(text);
    if (t.size() != 25 || t[14] != u'.' || (t[21] != u'+' && t[21] != u'-'))
        return {};
    if (!allDigits(t.first(14)) || !allDigits(t.sliced(15, 6)) || !allDigits(t.sliced(22)))
        return {};
    const QDate date(number(t, 0, 4), number(t, 4, 2), number(t, 6, 2));
    const QTime time(number(t, 8, 2), number(t, 10, 2), number(t, 12, 2), number(t, 15, 6) / 1000);
    if (!date.isValid() || !time.isValid())
        return {};
    const int offsetMinutes = number(t, 22, 3) * (t[21] == u'-' ? -1 : 1);
    const QTimeZone zone(offsetMinutes * 60);
    if (!zone.isValid())
        return {};
    return QDateTime(date, time, zone);
}
