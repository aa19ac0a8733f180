#pragma once

#include "runtime/TaskRecord.h"

namespace gui {
class ListView;
}

// The tasks as the rows of 超级列表框_计划任务.

// The task list of the main window (nullptr while there is none).
gui::ListView* TaskList();
TaskRecord ReadTaskRow(const gui::ListView* list, int row);
// Writes the cells; a task without a runnable period gets its period shown in
// red and the reason as the tool tip of the row.
void WriteTaskRow(gui::ListView* list, int row, const TaskRecord& task);
// Column 0 of every row becomes its position counted from 1.
void RenumberTasks(gui::ListView* list);
