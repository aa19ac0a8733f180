#include "app/TaskList.h"

#include "app/ScheduledTasksPage.h"
#include "app/TaskHandlers.h"
#include "gui/widgets/ListView.h"
#include "runtime/TaskSchedule.h"

TaskRecord ReadTaskRow(const gui::ListView* list, int row)
{
    return {list->cell(row, kTaskIdColumn), list->cell(row, kTaskPeriodColumn), list->cell(row, kTaskContentColumn),
            list->cell(row, kTaskCountdownColumn), list->cell(row, kTaskOneTimeColumn)};
}

void WriteTaskRow(gui::ListView* list, int row, const TaskRecord& task)
{
    ScheduledTasksPage* page = TaskPage();
    if (!page || !page->shows(list) || row < 0)
        return;
    TaskSchedule& schedule = page->schedule();
    QList<TaskRecord> records = schedule.records();
    if (row < records.size())
        records[row] = task;
    else
        records.append(task);
    schedule.setRecords(records);
}
