#include "app/TaskHandlers.h"

#include "forms/WindowDefinitions.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/UnitEvent.h"
#include "app/TaskEditor.h"
#include "app/TaskMenu.h"
#include "app/TaskList.h"
#include "app/TaskFile.h"
#include "app/TaskTimer.h"

using namespace Qt::StringLiterals;
using namespace forms;
namespace ev = gui::ev;

void InstallScheduledTaskHandlers(gui::EventRegistry& r)
{
    r.on(kTaskList, ev::ListRightClick, [] { ShowTaskMenu(); });
    r.on(kEditTaskItem, ev::Click, [] { FillTaskEditor(); });
    r.on(kDeleteTaskItem, ev::Click, [] { DeleteTask(); });
    r.on(kResetTaskItem, ev::Click, [] { ResetTaskCountdown(); });
    r.on(kResumeTaskItem, ev::Click, [] { ResumeTask(); });
    r.on(kPauseTaskItem, ev::Click, [] { PauseTask(); });
    r.on(kResumeAllTasksItem, ev::Click, [] { ResumeAllTasks(); });
    r.on(kPauseAllTasksItem, ev::Click, [] { PauseAllTasks(); });
    r.on(kResetAllTasksItem, ev::Click, [] { ResetAllTaskCountdowns(); });
    r.on(kDeleteAllTasksItem, ev::Click, [] { DeleteAllTasks(); });
    r.on(kAddTaskButton, ev::Click, [] { AddOrApplyTask(); });
    r.on(kCancelTaskEditButton, ev::Click, [] { ResetTaskEditor(); });
    r.on(kTaskKindCombo, ev::Changed, [] { OnTaskTypeChanged(); });
    r.on(kTaskTimer, ev::Tick, [] { TickTaskTimer(); });
    r.on(kMainWindowUnit, ev::Destroying, [] { SaveTasksOnClose(); });
}
