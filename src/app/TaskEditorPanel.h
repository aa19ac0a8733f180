#pragma once

#include <QString>

class TaskSchedule;

namespace gui {
class Form;
}

inline const QString kAddTaskCaption = QStringLiteral("添加任务");
inline const QString kApplyTaskCaption = QStringLiteral("应用修改");
inline constexpr int kAddTaskButtonHeight = 53;
inline constexpr int kApplyTaskButtonHeight = 26;
inline const QString kBadPeriodMessage = QStringLiteral("请输入正确的循环时间");
inline const QString kEditedTaskGoneMessage = QStringLiteral("要修改的任务已被删除或位置已改变,修改未应用");

// The editor below the task list: adds a task (add mode) or changes the task
// that 修改任务 loaded into it (change mode, button caption "应用修改"). In
// change mode it follows the task through the schedule's removals: a change
// of a task that was removed or moved meanwhile is refused, not applied to
// whatever task took its row.
class TaskEditorPanel {
public:
    explicit TaskEditorPanel(TaskSchedule& schedule);
    TaskEditorPanel(const TaskEditorPanel&) = delete;
    TaskEditorPanel& operator=(const TaskEditorPanel&) = delete;

    void attach(gui::Form& form);

    // The row the editor changes in change mode; -1 in add mode.
    int editedRow() const { return row_; }

    // 按钮_添加任务: adds the task of the fields, or applies them to the edited
    // task. True when the schedule changed.
    bool addOrApply();
    // Back to add mode with an empty editor.
    void reset();
    // Loads the task of `row` into the editor (change mode); no row, no change.
    void fill(int row);
    // Only a custom command task has a command to enter.
    void onKindChanged();

private:
    void followRemoval(int first, int count);
    void setAddButton(const QString& caption, int height);

    TaskSchedule& schedule_;
    gui::Form* form_ = nullptr;
    int row_ = -1;    // the edited task's row when 修改任务 loaded it
    int pinned_ = -1; // where that task is now; -1 once it was removed
};
