#include "app/TaskMenu.h"

#include "app/TaskHandlers.h"

void ShowTaskMenu()
{
    OnTaskPage(&ScheduledTasksPage::showMenu);
}

void DeleteTask()
{
    OnTaskPage(&ScheduledTasksPage::deleteTask);
}

void ResetTaskCountdown()
{
    OnTaskPage(&ScheduledTasksPage::resetTask);
}

void ResumeTask()
{
    OnTaskPage(&ScheduledTasksPage::resumeTask);
}

void PauseTask()
{
    OnTaskPage(&ScheduledTasksPage::pauseTask);
}

void ResumeAllTasks()
{
    OnTaskPage(&ScheduledTasksPage::resumeAll);
}

void PauseAllTasks()
{
    OnTaskPage(&ScheduledTasksPage::pauseAll);
}

void ResetAllTaskCountdowns()
{
    OnTaskPage(&ScheduledTasksPage::resetAll);
}

void DeleteAllTasks()
{
    OnTaskPage(&ScheduledTasksPage::deleteAll);
}
