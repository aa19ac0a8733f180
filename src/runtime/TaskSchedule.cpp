#include "runtime/TaskSchedule.h"

#include "runtime/TaskRules.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The countdown of a record's text, compared with "0" as the text form is: a
// text before it (empty, negative) is below 0, and so is a text after it that
// is no number.
qint64 countdownOf(const QString& text)
{
    const CountdownAdvance next = AdvanceCountdown(text, u"1"_s);
    if (next.step == CountdownStep::Due)
        return 0;
    if (next.step == CountdownStep::Repaired)
        return -1;
    bool ok = false;
    const qint64 seconds = text.toLongLong(&ok);
    return ok ? seconds : -1;
}

bool pauseTask(ScheduledTask& task)
{
    const bool was = task.paused;
    task.paused = true;
    return !was;
}

bool resumeTask(ScheduledTask& task)
{
    if (!task.paused || !task.runnable())
        return false;
    task.paused = false;
    return true;
}

bool resetRunningTask(ScheduledTask& task)
{
    if (task.paused || !task.runnable() || task.countdown == task.period)
        return false;
    task.countdown = task.period;
    return true;
}

} // namespace

TaskRecord TaskRecordOf(const ScheduledTask& task)
{
    const QString countdown = QString::number(task.countdown);
    return {QString::number(task.id), QString::number(task.period), task.content,
            task.paused ? PausedCountdown(countdown) : countdown, task.oneTime ? kTaskOneTimeYes : kTaskOneTimeNo};
}

ScheduledTask ScheduledTaskOf(const TaskRecord& record)
{
    ScheduledTask task;
    task.id = CellNumber(record.id);
    task.period = CellNumber(record.period);
    task.content = record.content;
    task.paused = IsPausedCountdown(record.countdown);
    task.countdown = countdownOf(task.paused ? ResumedCountdown(record.countdown) : record.countdown);
    task.oneTime = record.oneTime == kTaskOneTimeYes;
    return task;
}

void TaskSchedule::add(qint64 period, const QString& content, bool oneTime)
{
    tasks_.append({qint64(tasks_.size()) + 1, period, content, period, false, oneTime});
    Q_EMIT changed();
}

bool TaskSchedule::edit(int row, qint64 period, const QString& content, bool oneTime)
{
    if (!contains(row))
        return false;
    tasks_[row] = {qint64(row) + 1, period, content, period, false, oneTime};
    Q_EMIT changed();
    return true;
}

bool TaskSchedule::remove(int row)
{
    if (!contains(row))
        return false;
    tasks_.removeAt(row);
    renumber();
    Q_EMIT changed();
    return true;
}

void TaskSchedule::clear()
{
    tasks_.clear();
    Q_EMIT changed();
}

bool TaskSchedule::pause(int row)
{
    if (!contains(row) || !pauseTask(tasks_[row]))
        return false;
    Q_EMIT changed();
    return true;
}

bool TaskSchedule::resume(int row)
{
    if (!contains(row) || !resumeTask(tasks_[row]))
        return false;
    Q_EMIT changed();
    return true;
}

bool TaskSchedule::reset(int row)
{
    // A paused task that is reset runs again from its period.
    if (!contains(row) || !tasks_[row].runnable())
        return false;
    ScheduledTask& task = tasks_[row];
    if (!task.paused && task.countdown == task.period)
        return false;
    task.paused = false;
    task.countdown = task.period;
    Q_EMIT changed();
    return true;
}

bool TaskSchedule::pauseAll()
{
    return changeAll(pauseTask);
}

bool TaskSchedule::resumeAll()
{
    return changeAll(resumeTask);
}

bool TaskSchedule::resetAll()
{
    return changeAll(resetRunningTask);
}

bool TaskSchedule::anyPausedWithoutRunnablePeriod() const
{
    return std::any_of(tasks_.begin(), tasks_.end(), [](const ScheduledTask& t) { return t.paused && !t.runnable(); });
}

bool TaskSchedule::changeAll(bool (*change)(ScheduledTask&))
{
    bool changedAny = false;
    for (ScheduledTask& task : tasks_)
        changedAny = change(task) || changedAny;
    if (changedAny)
        Q_EMIT changed();
    return changedAny;
}

TaskSchedule::Tick TaskSchedule::tick()
{
    Tick result;
    bool counted = false;
    for (qsizetype row = 0; row < tasks_.size();) {
        ScheduledTask& task = tasks_[row];
        if (task.paused || !task.runnable()) {
            ++row;
            continue;
        }
        counted = true;
        if (task.countdown < 0) {
            task.countdown = task.period;
        } else if (task.countdown > 0) {
            --task.countdown;
        } else {
            result.due.append(task.content);
            task.countdown = task.period;
            if (task.oneTime) {
                tasks_.removeAt(row);
                result.removedOneTime = true;
                continue;
            }
        }
        ++row;
    }
    if (result.removedOneTime) {
        renumber();
        Q_EMIT changed();
    } else if (counted) {
        Q_EMIT countdownsChanged();
    }
    return result;
}

QList<TaskRecord> TaskSchedule::records() const
{
    QList<TaskRecord> records;
    records.reserve(tasks_.size());
    for (const ScheduledTask& task : tasks_)
        records.append(TaskRecordOf(task));
    return records;
}

void TaskSchedule::setRecords(const QList<TaskRecord>& records)
{
    tasks_.clear();
    for (const TaskRecord& record : records)
        tasks_.append(ScheduledTaskOf(record));
    Q_EMIT changed();
}

bool TaskSchedule::load(const QString& path)
{
    ForgetDamagedTaskFile();
    if (!QFileInfo::exists(path)) {
        setRecords({});
        return true;
    }
    const std::optional<QList<TaskRecord>> records = ReadTaskFile(path);
    setRecords(records.value_or(QList<TaskRecord>{}));
    return records.has_value();
}

QString TaskSchedule::save(const QString& path, CountdownSaveType type, const TaskFileReport& report) const
{
    return WriteTaskFile(path, records(), type, report);
}

void TaskSchedule::renumber()
{
    for (qsizetype row = 0; row < tasks_.size(); ++row)
        tasks_[row].id = row + 1;
}
