#include "app/TaskTimer.h"

#include "app/ScheduledTasksPage.h"
#include "app/TaskHandlers.h"

void RunScheduledTask(const QString& content)
{
    if (ScheduledTasksPage* page = TaskPage())
        page->runTask(content);
}

void TickTaskTimer()
{
    OnTaskPage(&ScheduledTasksPage::tick);
}
