#pragma once

#include "runtime/TaskStore.h"

// task.json and the tasks of the task page (ScheduledTasksPage).

// Writes the tasks to task.json, replacing the file whole; no task deletes
// the file instead. A file that LoadTasks could not load is first moved aside
// (kDamagedTaskFileSuffix). The countdowns are saved as CountdownSaveType
// says. Returns the empty text when the file now holds the tasks, and
// otherwise why not; a failure is also reported in the status bar.
QString SaveTasks();
// Loads the tasks from task.json when the file exists. A file that cannot be
// read or holds no task array leaves no task and the file as it is, and is
// reported in the status bar.
void LoadTasks();
// The window is closing: saves when there are tasks; no task leaves the file alone.
void SaveTasksOnClose();
