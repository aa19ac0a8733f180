/*
 * Passes each call on to the scheduled-tasks page; the edited row reads as -1 while there is no
 * such page.
 */
#include "app/TaskEditor.h"

#include "app/ScheduledTasksPage.h"
#include "app/TaskHandlers.h"

int EditedTaskRow()
{
    const ScheduledTasksPage* page = TaskPage();
    return page ? page->editedRow() : -1;
}

void AddOrApplyTask()
{
    OnTaskPage(&ScheduledTasksPage::addOrApply);
}

void ResetTaskEditor()
{
    OnTaskPage(&ScheduledTasksPage::resetEditor);
}

void FillTaskEditor()
{
    OnTaskPage(&ScheduledTasksPage::fillEditor);
}

void OnTaskTypeChanged()
{
    OnTaskPage(&ScheduledTasksPage::onKindChanged);
}
