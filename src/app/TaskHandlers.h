#pragma once

class ScheduledTasksPage;

namespace gui {
class EventRegistry;
}

// The page "计划任务" as the rest of the program reaches it: the routines of
// the task page's headers (TaskTimer.h, TaskMenu.h, TaskEditor.h, TaskFile.h,
// TaskList.h) are thin functions over it.

// The task page of the main window; nullptr while there is none.
ScheduledTasksPage* TaskPage();
// Runs a handler of the task page, when there is one.
void OnTaskPage(void (ScheduledTasksPage::*handler)());

// Binds the task page's events (the editor, the list's menu, the timer and
// the save on close) to the task page of the main window. The page binds
// itself when it is built; this is the same table for a registry of its own.
void InstallScheduledTaskHandlers(gui::EventRegistry& registry);
