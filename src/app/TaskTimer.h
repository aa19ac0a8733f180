#pragma once

#include <QString>

// The countdown of the scheduled tasks: 时钟_计划任务 ticks once a second.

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

// Runs a task's content: start, stop or restart the server (a restart only
// while none is under way), or send it to the server as a command.
void RunScheduledTask(const QString& content);

// The tick handler: counts every running task down and runs the due ones; a
// one-time task is removed after it ran, the tasks behind it renumbered and
// the list saved.
void TickTaskTimer();

// Stops the task timer while a change rewrites the list and starts it again
// at 1000 ms when the change is done, so no tick sees a half-changed list.
class TaskTimerPause {
public:
    TaskTimerPause();
    ~TaskTimerPause();
    TaskTimerPause(const TaskTimerPause&) = delete;
    TaskTimerPause& operator=(const TaskTimerPause&) = delete;
};
