/*
 * Orders two texts by walking them side by side, comparing runs of digits as numbers and other
 * characters one at a time with case folded, and sorts lists by that order.
 */
#include "core/NaturalOrder.h"

#include <algorithm>

bool NaturalLess(const QString& a, const QString& b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            // Leading zeros do not change a number's value.
            qsizetype si = i, sj = j;
            while (si + 1 < ei && a[si] == u'0')
                ++si;
            while (sj + 1 < ej && b[sj] == u'0')
                ++sj;
            const QStringView ta = QStringView(a).mid(si, ei - si), tb = QStringView(b).mid(sj, ej - sj);
            // With leading zeros skipped, the longer run is the larger number: "9" comes before
            // "10", and no run is converted to an integer that could overflow.
            if (ta.size() != tb.size())
                return ta.size() < tb.size();
            if (const int c = ta.compare(tb); c != 0)
                return c < 0;
            i = ei;
            j = ej;
            continue;
        }
        const QChar ca = a[i].toCaseFolded(), cb = b[j].toCaseFolded();
        if (ca != cb)
            return ca < cb;
        ++i;
        ++j;
    }
    if ((a.size() - i) != (b.size() - j))
        return (a.size() - i) < (b.size() - j);
    // Texts that tie so far, such as "a1" and "A01", still get a fixed order.
    return a < b;
}

void SortNaturally(QStringList& names)
{
    std::sort(names.begin(), names.end(), NaturalLess);
}
