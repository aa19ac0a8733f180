#include "app/TaskTimer.h"
#include "app/AppContext.h"

#include "forms/MainWindowUnits.h"
#include "gui/Form.h"
#include "gui/widgets/ListView.h"
#include "gui/widgets/Timer.h"
#include "app/RunControls.h"
#include "app/ServerCommands.h"
#include "app/ServerStart.h"
#include "app/ServerStop.h"
#include "app/TaskFile.h"
#include "app/TaskList.h"
#include "runtime/ServerRun.h"

#include <QPersistentModelIndex>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace {

gui::Timer* taskTimer()
{
    gui::Form* f = app::mainForm();
    return f ? (*f)[forms::kTaskTimer] : nullptr;
}

bool g_ticking = false;

} // namespace

void RunScheduledTask(const QString& content)
{
    if (content == kTaskStartServer)
        StartServer();
    else if (content == kTaskStopServer)
        StopServer();
    else if (content == kTaskRestartServer) {
        // A restart under way is not begun again.
        AppContext* g = app::context();
        if (g && g->serverRun && !g->serverRun->restartUnderWay())
            RestartServer();
    } else
        SendServerCommand(content);
}

void TickTaskTimer()
{
    // Running a task may open a message box (the EULA question) whose event
    // loop delivers further ticks; they are dropped until this one is done.
    if (g_ticking)
        return;
    QScopedValueRollback<bool> ticking(g_ticking, true);
    gui::ListView* list = TaskList();
    if (!list)
        return;
    int row = 0;
    while (row < list->rowCount()) {
        const TaskRecord task = ReadTaskRow(list, row);
        const CountdownAdvance next = AdvanceCountdown(task.countdown, task.period);
        if (next.step != CountdownStep::Due) {
            if (next.step != CountdownStep::Paused)
                list->setCell(row, kTaskCountdownColumn, next.countdown);
            ++row;
            continue;
        }
        // The row is followed through the run: the user may change the list
        // while a question of the run is open.
        const QPersistentModelIndex pinned(list->model()->index(row, 0));
        RunScheduledTask(task.content);
        if (!pinned.isValid())
            return;
        row = pinned.row();
        if (task.oneTime == kTaskOneTimeYes) {
            TaskTimerPause pause;
            list->removeRow(row);
            RenumberTasks(list);
            SaveTasks();
            // The task that moved up into this row still counts down in this tick.
            continue;
        }
        list->setCell(row, kTaskCountdownColumn, next.countdown);
        ++row;
    }
}

TaskTimerPause::TaskTimerPause()
{
    if (gui::Timer* t = taskTimer())
        t->setPeriod(0);
}

TaskTimerPause::~TaskTimerPause()
{
    if (gui::Timer* t = taskTimer())
        t->setPeriod(kTaskTimerPeriodMs);
}
