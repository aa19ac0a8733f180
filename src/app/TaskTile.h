#pragma once

#include <QString>

class QLabel;
class TaskSchedule;

namespace gui {
class Form;
}

// Running tasks + "/" + paused tasks.
QString TasksTileText(int tasks, int paused);

// The dashboard's task tile 透明标签_仪表盘计划任务数量: the running and the
// paused tasks of the schedule, shown again whenever the schedule changes.
class TaskTile {
public:
    explicit TaskTile(const TaskSchedule& schedule);
    TaskTile(const TaskTile&) = delete;
    TaskTile& operator=(const TaskTile&) = delete;

    void attach(gui::Form& form);
    void show();

private:
    const TaskSchedule& schedule_;
    QLabel* label_ = nullptr;
};
