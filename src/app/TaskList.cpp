#include "app/TaskList.h"
#include "app/AppContext.h"

#include "gui/Colour.h"
#include "forms/MainWindowUnits.h"
#include "gui/Form.h"
#include "gui/widgets/ListView.h"

namespace {

constexpr quint32 kShortPeriodColour = 0x0000FF;  // red

void markShortPeriod(gui::ListView* list, int row, bool shortPeriod)
{
    QTreeWidgetItem* item = list->topLevelItem(row);
    if (!item)
        return;
    if (shortPeriod)
        item->setForeground(kTaskPeriodColumn, gui::fromWinColour(kShortPeriodColour));
    else
        item->setData(kTaskPeriodColumn, Qt::ForegroundRole, QVariant());
    for (int column = 0; column < list->columnCount(); ++column)
        item->setToolTip(column, shortPeriod ? kShortPeriodMark : QString());
}

} // namespace

gui::ListView* TaskList()
{
    gui::Form* f = app::mainForm();
    return f ? (*f)[forms::kTaskList] : nullptr;
}

TaskRecord ReadTaskRow(const gui::ListView* list, int row)
{
    return {list->cell(row, kTaskIdColumn), list->cell(row, kTaskPeriodColumn), list->cell(row, kTaskContentColumn),
            list->cell(row, kTaskCountdownColumn), list->cell(row, kTaskOneTimeColumn)};
}

void WriteTaskRow(gui::ListView* list, int row, const TaskRecord& task)
{
    list->setCell(row, kTaskIdColumn, task.id);
    list->setCell(row, kTaskPeriodColumn, task.period);
    list->setCell(row, kTaskContentColumn, task.content);
    list->setCell(row, kTaskCountdownColumn, task.countdown);
    list->setCell(row, kTaskOneTimeColumn, task.oneTime);
    markShortPeriod(list, row, !HasRunnablePeriod(task.period));
}

void RenumberTasks(gui::ListView* list)
{
    for (int row = 0; row < list->rowCount(); ++row)
        list->setCell(row, kTaskIdColumn, QString::number(row + 1));
}
