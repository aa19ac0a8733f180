/*
 * Holds the arithmetic and text rules for periods, task kinds and a single countdown tick, all as
 * functions without state. AdvanceCountdown picks its step by comparing the cell with "0" as text,
 * and answers the next cell text along with the step.
 */
#include "runtime/TaskRules.h"

#include "runtime/TaskRecord.h"

#include <string_view>

namespace {

qint64 fieldNumber(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // The 64-bit result makes the products in PeriodSeconds 64-bit too, so large hour counts do
    // not overflow.
    return ok ? value : 0;
}

// Byte order of the cell's text against "0".
int compareWithZero(const QString& countdown)
{
    const QByteArray bytes = countdown.toUtf8();
    // "-3" and "" sort before "0"; "25", "abc" and "00" sort after it.
    return std::string_view(bytes.constData(), size_t(bytes.size())).compare("0");
}

} // namespace

qint64 PeriodSeconds(const QString& hours, const QString& minutes, const QString& seconds)
{
    return fieldNumber(hours) * 3600 + fieldNumber(minutes) * 60 + fieldNumber(seconds);
}

PeriodFields SplitPeriod(qint64 period)
{
    // 90061 seconds give 25 hours, 1 minute and 1 second.
    return {period / 3600, period / 60 % 60, period % 60};
}

QString TaskContentOf(int kind, const QString& customCommand)
{
    switch (kind) {
    case 0: return kTaskStartServer;
    case 1: return kTaskStopServer;
    case 2: return kTaskRestartServer;
    default: return customCommand;
    }
}

int TaskKindOf(const QString& content)
{
    if (content == kTaskStartServer)
        return 0;
    if (content == kTaskStopServer)
        return 1;
    if (content == kTaskRestartServer)
        return 2;
    // Any other text is a console command, so a custom command spelled like a server action comes
    // back as that action's kind.
    return kCustomCommandKind;
}

CountdownAdvance AdvanceCountdown(const QString& countdown, const QString& period)
{
    const QString fullPeriod = QString::number(CellNumber(period));
    // A task without a period of at least one second never runs.
    if (IsPausedCountdown(countdown) || !HasRunnablePeriod(period))
        return {CountdownStep::Paused, countdown};
    const int order = compareWithZero(countdown);
    if (order == 0)
        return {CountdownStep::Due, fullPeriod};
    if (order < 0)
        return {CountdownStep::Repaired, fullPeriod};
    bool ok = false;
    const qint64 seconds = countdown.toLongLong(&ok);
    // "25" gives "24" and "1" gives "0", which is due on the next tick; "abc" gives "-1", which
    // the next tick repairs.
    return {CountdownStep::CountedDown, QString::number(ok ? seconds - 1 : -1)};
}
