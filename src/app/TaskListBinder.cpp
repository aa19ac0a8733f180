#include "app/TaskListBinder.h"

#include "gui/Colour.h"
#include "gui/widgets/ListView.h"
#include "runtime/TaskSchedule.h"

#include <algorithm>

namespace {

constexpr quint32 kShortPeriodColour = 0x0000FF; // red

void markShortPeriod(gui::ListView& list, int row, bool shortPeriod)
{
    QTreeWidgetItem* item = list.topLevelItem(row);
    if (!item)
        return;
    if (shortPeriod)
        item->setForeground(kTaskPeriodColumn, gui::fromWinColour(kShortPeriodColour));
    else
        item->setData(kTaskPeriodColumn, Qt::ForegroundRole, QVariant());
    for (int column = 0; column < list.columnCount(); ++column)
        item->setToolTip(column, shortPeriod ? kShortPeriodMark : QString());
}

// Writes the cells of a row; a task without a runnable period gets its period
// shown in red and the reason as the tool tip of the row.
void showTaskRow(gui::ListView& list, int row, const TaskRecord& task)
{
    list.setCell(row, kTaskIdColumn, task.id);
    list.setCell(row, kTaskPeriodColumn, task.period);
    list.setCell(row, kTaskContentColumn, task.content);
    list.setCell(row, kTaskCountdownColumn, task.countdown);
    list.setCell(row, kTaskOneTimeColumn, task.oneTime);
    markShortPeriod(list, row, !HasRunnablePeriod(task.period));
}

} // namespace

TaskListBinder::TaskListBinder(const TaskSchedule& schedule) : schedule_(schedule)
{
}

void TaskListBinder::attach(gui::ListView& list)
{
    list_ = &list;
    QObject::connect(&schedule_, &TaskSchedule::removed, list_,
                     [this](int first, int count) { removeRows(first, count); });
    QObject::connect(&schedule_, &TaskSchedule::changed, list_, [this] { showTasks(); });
    QObject::connect(&schedule_, &TaskSchedule::countdownsChanged, list_, [this] { showCountdowns(); });
    showTasks();
}

int TaskListBinder::selectedRow() const
{
    return list_ ? list_->selectedRow() : -1;
}

void TaskListBinder::removeRows(int first, int count)
{
    const int selected = list_->selectedRow();
    for (int row = std::min(first + count, list_->rowCount()) - 1; row >= first; --row)
        list_->removeRow(row);
    // The list would select the row that moved up in its place: a menu opened
    // on the task that went would then act on the one behind it.
    if (selected >= first && selected < first + count)
        list_->clearSelection();
}

void TaskListBinder::showTasks()
{
    while (list_->rowCount() > schedule_.count())
        list_->removeRow(list_->rowCount() - 1);
    while (list_->rowCount() < schedule_.count())
        list_->addRow();
    for (int row = 0; row < schedule_.count(); ++row)
        showTaskRow(*list_, row, TaskRecordOf(schedule_.at(row)));
}

void TaskListBinder::showCountdowns()
{
    const int rows = std::min(list_->rowCount(), schedule_.count());
    for (int row = 0; row < rows; ++row)
        list_->setCell(row, kTaskCountdownColumn, TaskRecordOf(schedule_.at(row)).countdown);
}
