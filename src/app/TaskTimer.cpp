#include "app/TaskTimer.h"

#include "app/ScheduledTasksPage.h"
#include "app/TaskHandlers.h"

void TickTaskTimer()
{
    OnTaskPage(&ScheduledTasksPage::tick);
}
