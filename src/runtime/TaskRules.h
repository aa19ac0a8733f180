#pragma once

#include <QString>

// The rules of the task editor and the task timer that need no list: periods
// and their fields, a task's content and kind, one tick of a countdown.

inline constexpr int kCustomCommandKind = 3;

// The period of the three time fields in seconds; a field that is no number
// counts 0. Anything not above 0 is no valid period.
qint64 PeriodSeconds(const QString& hours, const QString& minutes, const QString& seconds);

struct PeriodFields {
    qint64 hours;    // all of them: a period of a day or more keeps its full hours
    qint64 minutes;  // 0 to 59
    qint64 seconds;  // 0 to 59
};
PeriodFields SplitPeriod(qint64 period);

// Kinds 0 to 2 are the server actions, 3 a console command.
QString TaskContentOf(int kind, const QString& customCommand);
int TaskKindOf(const QString& content);

enum class CountdownStep {
    Paused,       // the paused form, or a period below one second: left alone
    CountedDown,  // one second less
    Due,          // the countdown stood at "0": the task runs now
    Repaired,     // an empty or negative countdown becomes the period, nothing runs
};

struct CountdownAdvance {
    CountdownStep step;
    QString countdown;  // the cell's next text (the period again for a due task)
};

// One tick of a countdown cell. The cell is compared with "0" as text: a text
// above it counts down by one (a text that is no number gives "-1"), "0" is
// due, and a text below it (empty, negative) is set to the period. A task
// whose period is below one second is left alone, like a paused one.
CountdownAdvance AdvanceCountdown(const QString& countdown, const QString& period);
