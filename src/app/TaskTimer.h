#pragma once

// The countdown of the scheduled tasks: 时钟_计划任务 ticks once a second
// (ScheduledTasksPage::tick).

// The tick handler: counts every running task down and runs the due ones; a
// one-time task is removed after it ran, the tasks behind it renumbered and
// the tasks saved.
void TickTaskTimer();
