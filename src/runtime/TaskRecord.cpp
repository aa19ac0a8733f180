/*
 * Converts between the running and paused text forms of a countdown and reads numbers out of
 * cells, with the empty text or 0 standing for input that does not fit.
 */
#include "runtime/TaskRecord.h"

using namespace Qt::StringLiterals;

bool IsPausedCountdown(const QString& countdown)
{
    return countdown.contains(kPausedMark);
}

QString PausedCountdown(const QString& countdown)
{
    return u"["_s + countdown + u"] "_s + kPausedMark;
}

QString ResumedCountdown(const QString& countdown)
{
    // For "[25] 已暂停" the text between "[" and "] 已暂停" is "25".
    return TextBetweenMarkers(countdown, u"["_s, u"] "_s + kPausedMark);
}

QString TextBetweenMarkers(const QString& text, const QString& left, const QString& right, int start,
                           bool ignoreCase)
{
    const Qt::CaseSensitivity cs = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const qsizetype from = text.indexOf(left, start, cs);
    if (from < 0)
        return {};
    // The search for the right marker starts behind the left one, so the two cannot overlap.
    const qsizetype inner = from + left.size();
    const qsizetype to = text.indexOf(right, inner, cs);
    if (to < 0)
        return {};
    return text.mid(inner, to - inner);
}

qint64 CellNumber(const QString& text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // Empty text, "abc", "1.5" and numbers beyond 64 bits all give 0, which HasRunnablePeriod then
    // refuses.
    return ok ? value : 0;
}

bool HasRunnablePeriod(const QString& period)
{
    return CellNumber(period) >= 1;
}
