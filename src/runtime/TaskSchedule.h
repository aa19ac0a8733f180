#pragma once

#include "runtime/TaskRecord.h"
#include "runtime/TaskStore.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// One scheduled task as the program remembers it.
struct ScheduledTask {
    qint64 id = 0;         // its position counted from 1, as the file numbers it
    qint64 period = 0;     // repeat period in seconds
    QString content;       // "开启服务器", "关闭服务器", "重启服务器" or a console command
    qint64 countdown = 0;  // seconds left; below 0 is set to the period at the next tick
    bool paused = false;
    bool oneTime = false;  // runs once and is removed
    // The countdown as a record gave it, while it is no plain number of
    // seconds ("abc", "", "-3", "007", "[x] 已暂停"): shown and saved as it
    // is, and stepped by the next tick as its text is ("abc" becomes -1, "" the
    // period). `countdown` holds what it counts as meanwhile.
    std::optional<QString> countdownText;

    // A period below one second would run the task on every tick: such a task
    // stays paused, and is neither resumed nor reset, until its period changes.
    bool runnable() const { return period >= 1; }

    bool operator==(const ScheduledTask&) const = default;
};

// The task as the list and task.json write it ("[25] 已暂停" for a paused one).
TaskRecord TaskRecordOf(const ScheduledTask& task);
// A record of the list or the file as a task. A countdown that is no number
// (a hand-edited file) counts as below 0: the next tick sets it to the period
// and runs nothing, as the text form does.
ScheduledTask ScheduledTaskOf(const TaskRecord& record);

// The scheduled tasks in their order: what the task list shows and task.json
// holds. Every change is told by changed(); a tick that only counted down is
// told by countdownsChanged().
class TaskSchedule : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QList<ScheduledTask>& tasks() const { return tasks_; }
    int count() const { return int(tasks_.size()); }
    bool isEmpty() const { return tasks_.isEmpty(); }
    const ScheduledTask& at(int row) const { return tasks_.at(row); }
    bool contains(int row) const { return row >= 0 && row < tasks_.size(); }

    // Appends a task numbered after the last one; its countdown starts at its period.
    void add(qint64 period, const QString& content, bool oneTime);
    // Gives the task in `row` a new period, content and kind; it keeps its
    // number and starts counting down from the new period, running.
    bool edit(int row, qint64 period, const QString& content, bool oneTime);
    // Removes a task; the tasks behind it are renumbered.
    bool remove(int row);
    void clear();

    // The menu's actions. Each answers whether anything changed.
    bool pause(int row);
    bool resume(int row);  // false for a task without a runnable period
    bool reset(int row);   // likewise
    bool pauseAll();
    // Resumes the paused tasks that have a runnable period.
    bool resumeAll();
    // The running tasks with a runnable period start again from their period.
    bool resetAll();
    // Whether some paused task cannot be resumed for its period.
    bool anyPausedWithoutRunnablePeriod() const;

    // One second has passed: every running task counts down; the contents of
    // the due tasks are returned in their order, and a one-time task that is
    // due is removed, the tasks behind it renumbered.
    struct Tick {
        QStringList due;
        bool removedOneTime = false;  // the schedule is to be saved
    };
    Tick tick();

    // The records to save, one per task.
    QList<TaskRecord> records() const;
    void setRecords(const QList<TaskRecord>& records);

    // task.json: loads its tasks, or leaves the schedule empty and answers
    // false when the file exists but cannot be loaded (it is then kept aside
    // by the next save). A missing file loads no task.
    bool load(const QString& path);
    // Writes task.json (an empty schedule deletes it); the empty text or why not.
    QString save(const QString& path, CountdownSaveType type, const TaskFileReport& report) const;

Q_SIGNALS:
    // Tasks were added, removed, edited, paused, resumed or reset, or the
    // schedule was loaded.
    void changed();
    // Told before changed(): `count` tasks from `first` on are gone and the
    // tasks behind them moved up (a load or clear removes every task first).
    // A change that removes several tasks tells each removal in turn.
    void removed(int first, int count);
    // A tick changed countdowns and nothing else.
    void countdownsChanged();

private:
    void renumber();
    void removeAll();
    bool changeAll(bool (*change)(ScheduledTask&));

    QList<ScheduledTask> tasks_;
};
