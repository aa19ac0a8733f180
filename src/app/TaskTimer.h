#pragma once

#include "runtime/TaskRules.h"

#include <QString>

// The countdown of the scheduled tasks: 时钟_计划任务 ticks once a second.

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
