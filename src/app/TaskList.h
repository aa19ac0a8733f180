#pragma once

#include "runtime/TaskRecord.h"

namespace gui {
class ListView;
}

// The tasks as the rows of 超级列表框_计划任务, which shows the task page's
// schedule (TaskListBinder).

// The cells of a row as a record.
TaskRecord ReadTaskRow(const gui::ListView* list, int row);
// Puts the task into the schedule that `list` shows, at `row` (a row at or
// past the last task adds it after them); the list then shows it. A list that
// shows no schedule is left alone.
void WriteTaskRow(gui::ListView* list, int row, const TaskRecord& task);
