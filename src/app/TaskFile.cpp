#include "app/TaskFile.h"

#include "app/ScheduledTasksPage.h"
#include "app/TaskHandlers.h"

using namespace Qt::StringLiterals;

QString SaveTasks()
{
    if (ScheduledTasksPage* page = TaskPage())
        return page->save();
    return kTaskSaveFailedMessage + u"没有任务列表"_s;
}

void LoadTasks()
{
    OnTaskPage(&ScheduledTasksPage::load);
}

void SaveTasksOnClose()
{
    OnTaskPage(&ScheduledTasksPage::saveOnClose);
}
