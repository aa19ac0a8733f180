/*
 * Keeps the scheduled tasks as numbers and flags, and converts them to and from the text records
 * that are shown and saved. A countdown text that the numeric form cannot reproduce is kept beside
 * it until a tick or a restart replaces it, so loading and saving alone do not alter it. Changes
 * are made to the list first and told by signals afterwards, removals before the general change.
 * Saving is left to the caller; tick() only reports when a removal makes it necessary.
 */
#include "runtime/TaskSchedule.h"

#include "runtime/TaskRules.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The countdown of a record's text, compared with "0" as the text form is: a
// text before it (empty, negative) is below 0, and so is a text after it that
// is no number of seconds left ("abc", "00").
qint64 countdownOf(const QString& text)
{
    const CountdownAdvance next = AdvanceCountdown(text, u"1"_s);
    if (next.step == CountdownStep::Due)
        return 0;
    if (next.step == CountdownStep::Repaired)
        return -1;
    bool ok = false;
    const qint64 seconds = text.toLongLong(&ok);
    // "007" counts as 7; "00" and "abc" sort after "0" but hold no seconds above 0, so they count
    // as -1.
    return ok && seconds > 0 ? seconds : -1;
}

// The countdown cell of a task: "25", or "[25] 已暂停" while it is paused.
QString countdownCell(const ScheduledTask& task)
{
    // The kept text wins over the number and already includes the paused form, if there is one.
    if (task.countdownText)
        return *task.countdownText;
    const QString seconds = QString::number(task.countdown);
    return task.paused ? PausedCountdown(seconds) : seconds;
}

// The countdown of a cell's text, paused or not; a text that is no plain
// number is kept as it is.
void setCountdownCell(ScheduledTask& task, const QString& cell)
{
    task.paused = IsPausedCountdown(cell);
    // The paused flag must be set before this, since it decides whether the brackets are stripped.
    task.countdown = countdownOf(task.paused ? ResumedCountdown(cell) : cell);
    task.countdownText.reset();
    // Writes the task back and compares: "25" is reproduced and needs no text, while "007" would
    // come back as "7" and is kept. The text has to be cleared before this, or the old one would
    // be compared instead.
    if (countdownCell(task) != cell)
        task.countdownText = cell;
}

void restartCountdown(ScheduledTask& task)
{
    task.paused = false;
    task.countdown = task.period;
    task.countdownText.reset();
}

bool pauseTask(ScheduledTask& task)
{
    if (task.paused)
        return false;
    // Going through the cell text keeps odd countdowns intact: "abc" becomes "[abc] 已暂停", and
    // resumeTask turns it back into "abc".
    setCountdownCell(task, PausedCountdown(countdownCell(task)));
    return true;
}

bool resumeTask(ScheduledTask& task)
{
    if (!task.paused || !task.runnable())
        return false;
    setCountdownCell(task, ResumedCountdown(countdownCell(task)));
    return true;
}

bool standsAtItsPeriod(const ScheduledTask& task)
{
    // Such a task has nothing to reset, so the reset functions answer false and no signal is sent.
    return !task.paused && !task.countdownText && task.countdown == task.period;
}

bool resetRunningTask(ScheduledTask& task)
{
    if (task.paused || !task.runnable() || standsAtItsPeriod(task))
        return false;
    restartCountdown(task);
    return true;
}

} // namespace

TaskRecord TaskRecordOf(const ScheduledTask& task)
{
    return {QString::number(task.id), QString::number(task.period), task.content, countdownCell(task),
            task.oneTime ? kTaskOneTimeYes : kTaskOneTimeNo};
}

ScheduledTask ScheduledTaskOf(const TaskRecord& record)
{
    ScheduledTask task;
    task.id = CellNumber(record.id);
    task.period = CellNumber(record.period);
    task.content = record.content;
    setCountdownCell(task, record.countdown);
    task.oneTime = record.oneTime == kTaskOneTimeYes;
    return task;
}

void TaskSchedule::add(qint64 period, const QString& content, bool oneTime)
{
    // The size is read before the append, so the first task gets number 1. Period and countdown
    // start equal, and no countdown text is kept.
    tasks_.append({qint64(tasks_.size()) + 1, period, content, period, false, oneTime});
    Q_EMIT changed();
}

bool TaskSchedule::edit(int row, qint64 period, const QString& content, bool oneTime)
{
    if (!contains(row))
        return false;
    // The whole task is replaced, which also drops a pause and any kept countdown text.
    tasks_[row] = {qint64(row) + 1, period, content, period, false, oneTime};
    Q_EMIT changed();
    return true;
}

bool TaskSchedule::remove(int row)
{
    if (!contains(row))
        return false;
    tasks_.removeAt(row);
    // Numbers are put right before the signals, so a listener that reads the schedule finds it
    // consistent.
    renumber();
    Q_EMIT removed(row, 1);
    Q_EMIT changed();
    return true;
}

void TaskSchedule::clear()
{
    removeAll();
    Q_EMIT changed();
}

void TaskSchedule::removeAll()
{
    // The count is taken before the list is emptied; an already empty schedule tells no removal.
    const int count = this->count();
    tasks_.clear();
    if (count > 0)
        Q_EMIT removed(0, count);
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
    // A paused task does not stand at its period even when the seconds agree, so it is still
    // restarted.
    if (standsAtItsPeriod(task))
        return false;
    restartCountdown(task);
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
    // The call stands on the left of the || so that it runs for every task; the other way round,
    // the first change would keep the remaining tasks from being changed.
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
    QList<int> removedRows;
    // The row advances inside the loop, because removing a task moves the next one into the same
    // row.
    for (qsizetype row = 0; row < tasks_.size();) {
        ScheduledTask& task = tasks_[row];
        if (task.paused || !task.runnable()) {
            ++row;
            continue;
        }
        counted = true;
        if (task.countdownText) {
            // Stepped as its text is; "0", the one due text, is a plain number.
            const CountdownAdvance next = AdvanceCountdown(*task.countdownText, QString::number(task.period));
            // The step's text is a plain number here, either the period or one second less, so the
            // kept text can go.
            task.countdown = next.countdown.toLongLong();
            task.countdownText.reset();
        } else if (task.countdown < 0) {
            task.countdown = task.period;
        } else if (task.countdown > 0) {
            --task.countdown;
        } else {
            // The content is taken before a possible removal, after which the reference to the
            // task must not be used.
            result.due.append(task.content);
            task.countdown = task.period;
            if (task.oneTime) {
                tasks_.removeAt(row);
                // Each row is noted as it stood after the earlier removals: if rows 1 and 2 are
                // both removed, the list holds 1 and 1. A listener can therefore apply the signals
                // in turn.
                removedRows.append(int(row));
                result.removedOneTime = true;
                continue;
            }
        }
        ++row;
    }
    if (result.removedOneTime) {
        renumber();
        for (const int row : removedRows)
            Q_EMIT removed(row, 1);
        // changed() covers the countdowns of this tick as well, so countdownsChanged() is not sent
        // too.
        Q_EMIT changed();
    } else if (counted) {
        // Nothing is told when every task was skipped.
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
    // Listeners are told of the removal while the schedule is empty, before the new tasks are
    // appended.
    removeAll();
    for (const TaskRecord& record : records)
        tasks_.append(ScheduledTaskOf(record));
    Q_EMIT changed();
}

bool TaskSchedule::load(const QString& path)
{
    // A missing file never reaches ReadTaskFile, so a mark left by an earlier failed load has to
    // be cleared here.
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
    // The type decides which countdowns are written; the tasks in memory keep theirs.
    return WriteTaskFile(path, records(), type, report);
}

void TaskSchedule::renumber()
{
    for (qsizetype row = 0; row < tasks_.size(); ++row)
        tasks_[row].id = row + 1;
}
