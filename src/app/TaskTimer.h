#pragma once

#include <QString>

// The countdown of the scheduled tasks: 时钟_计划任务 ticks once a second
// (ScheduledTasksPage::tick).

// Runs a task's content: start, stop or restart the server (a restart only
// while none is under way), or send it to the server as a command.
void RunScheduledTask(const QString& content);

// The tick handler: counts every running task down and runs the due ones; a
// one-time task is removed after it ran, the tasks behind it renumbered and
// the tasks saved.
void TickTaskTimer();
