#pragma once

#include "app/TaskEditorPanel.h"
#include "app/TaskListBinder.h"

#include <QList>
#include <QString>

class ServerRun;
class TaskSchedule;

namespace gui {
class EventRegistry;
class Form;
class ListView;
} // namespace gui

inline const QString kDangerTitle = QStringLiteral("危险操作");
inline const QString kResetAllQuestion = QStringLiteral("注意! 重置全部时间将 不 包 括 已 暂 停 的任务\r\n"
                                                        "如果你想重置已暂停的任务请先将其取消暂停\r\n"
                                                        "是否重置全部运行中的任务倒计时?");
// "目前已有[" + count + "]个任务存在,确定删除全部任务?"
QString DeleteAllQuestion(int taskCount);

// The page "计划任务": the task list showing the schedule, its pop-up menu
// "计划任务管理", the editor below it, the one-second timer 时钟_计划任务 and
// task.json. Every change of the user's, and the removal of a one-time task
// that ran, is saved at once and lets the countdown run from a whole second
// again; the countdowns of a tick are saved only with the next change or on
// close.
class ScheduledTasksPage {
public:
    ScheduledTasksPage(gui::EventRegistry& registry, TaskSchedule& schedule, const ServerRun& run);
    ScheduledTasksPage(const ScheduledTasksPage&) = delete;
    ScheduledTasksPage& operator=(const ScheduledTasksPage&) = delete;

    void attach(gui::Form& form);

    TaskSchedule& schedule() { return schedule_; }
    bool shows(const gui::ListView* list) const { return list_.shows(list); }
    int editedRow() const { return editor_.editedRow(); }

    // The timer's tick: every running task counts down, the due ones run in
    // their order.
    void tick();
    // Starts, stops or restarts the server (a restart only while none is under
    // way), or sends the content to the server as a command.
    void runTask(const QString& content);

    // task.json: the empty text when the file now holds the tasks, otherwise
    // why not (also shown in the status bar).
    QString save();
    // Loads task.json when it exists; a damaged one leaves no task and is reported.
    void load();
    // The window is closing: saves when there are tasks; no task leaves the file alone.
    void saveOnClose();

    // The menu, on the selected task or on all of them.
    void showMenu();
    void deleteTask();
    void resetTask();
    void resumeTask();
    void pauseTask();
    void resumeAll();
    void pauseAll();
    void resetAll();
    void deleteAll();

    // The editor.
    void addOrApply();
    void resetEditor() { editor_.reset(); }
    void fillEditor() { editor_.fill(list_.selectedRow()); }
    void onKindChanged() { editor_.onKindChanged(); }

    // The page's handlers by unit and event.
    using Handler = void (ScheduledTasksPage::*)();
    struct Binding {
        QString unit;
        int event;
        Handler handler;
    };
    static QList<Binding> bindings();

private:
    bool askDanger(const QString& question);
    void restartCountdown();
    // After a change of one task or all: the countdown restarts, and the
    // tasks are saved when the change changed anything.
    void settle(bool changed);
    // The selected task when it has a runnable period; otherwise says why not
    // (a task of a period below one second) and answers -1.
    int selectedRunnableTask();

    TaskSchedule& schedule_;
    const ServerRun& run_;
    gui::Form* form_ = nullptr;
    TaskListBinder list_;
    TaskEditorPanel editor_;
    // Set while the due tasks of a tick run: a question one of them asks runs
    // an event loop, whose ticks are dropped until they have all run.
    bool runningDue_ = false;
};
