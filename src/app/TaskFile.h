#pragma once

#include "runtime/TaskStore.h"

// task.json and the task list of the main window.

// The save type whose radio button is selected now.
CountdownSaveType SelectedCountdownSaveType();

// Writes the list to task.json, replacing the file whole; an empty list
// deletes the file instead. A file that LoadTasks could not load is first
// moved aside (kDamagedTaskFileSuffix). Returns the empty text when the file
// now holds the list, and otherwise why not; a failure is also reported in the
// status bar.
QString SaveTasks();
// Fills the list from task.json when the file exists. A file that cannot be
// read or holds no task array leaves the list empty and the file as it is, and
// is reported in the status bar.
void LoadTasks();
// The window is closing: saves a list that has rows; an empty one leaves the file alone.
void SaveTasksOnClose();
