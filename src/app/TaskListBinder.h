#pragma once

class TaskSchedule;

namespace gui {
class ListView;
}

// The task list 超级列表框_计划任务 showing the schedule, one row per task in
// its order, kept in step with the schedule's signals. The rows of removed
// tasks are taken out, so the selection stays on the task it was on, and
// nothing is selected once that task is gone; the list is never read back as
// the tasks.
class TaskListBinder {
public:
    explicit TaskListBinder(const TaskSchedule& schedule);
    TaskListBinder(const TaskListBinder&) = delete;
    TaskListBinder& operator=(const TaskListBinder&) = delete;

    void attach(gui::ListView& list);
    bool shows(const gui::ListView* list) const { return list && list == list_; }

    // The row the user selected; -1 when none (or no list).
    int selectedRow() const;

private:
    void removeRows(int first, int count);
    void showTasks();
    void showCountdowns();

    const TaskSchedule& schedule_;
    gui::ListView* list_ = nullptr;
};
