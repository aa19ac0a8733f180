#include "app/TaskMenu.h"
#include "app/AppContext.h"

#include "forms/MainWindowUnits.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/widgets/FormWindow.h"
#include "gui/widgets/ListView.h"
#include "app/RunControls.h"
#include "app/TaskList.h"
#include "app/TaskFile.h"
#include "app/TaskTimer.h"

#include <QAction>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

bool askDanger(const QString& question)
{
    gui::Form* f = app::mainForm();
    gui::MessageRequest box;
    box.owner = f ? f->window() : nullptr;
    box.title = kDangerTitle;
    box.text = question;
    box.buttons = gui::MsgButtons::YesNo;
    box.icon = gui::MsgIcon::Warning;
    return gui::messageBox(box) == gui::MsgResult::Yes;
}

using NextCountdown = std::function<QString(const TaskRecord&)>;

// Rewrites the countdown of the rows from `first` to `last` with the timer
// stopped, then saves when a countdown changed.
void changeCountdowns(int first, int last, const NextCountdown& next)
{
    gui::ListView* list = TaskList();
    if (!list || first < 0 || last >= list->rowCount())
        return;
    bool changed = false;
    {
        TaskTimerPause pause;
        for (int row = first; row <= last; ++row) {
            const TaskRecord task = ReadTaskRow(list, row);
            const QString countdown = next(task);
            changed = changed || countdown != task.countdown;
            list->setCell(row, kTaskCountdownColumn, countdown);
        }
    }
    if (changed)
        SaveTasks();
}

void changeCountdown(int row, const NextCountdown& next)
{
    changeCountdowns(row, row, next);
}

// The same for every row.
void changeAllCountdowns(const NextCountdown& next)
{
    if (gui::ListView* list = TaskList())
        changeCountdowns(0, list->rowCount() - 1, next);
}

bool rowHasRunnablePeriod(int row)
{
    gui::ListView* list = TaskList();
    return list && HasRunnablePeriod(list->cell(row, kTaskPeriodColumn));
}

int selectedTask()
{
    gui::ListView* list = TaskList();
    return list ? list->selectedRow() : -1;
}

QString resumed(const TaskRecord& t)
{
    return IsPausedCountdown(t.countdown) ? ResumedCountdown(t.countdown) : t.countdown;
}

QString paused(const TaskRecord& t)
{
    return IsPausedCountdown(t.countdown) ? t.countdown : PausedCountdown(t.countdown);
}

} // namespace

QString DeleteAllQuestion(int taskCount)
{
    return u"目前已有["_s + QString::number(taskCount) + u"]个任务存在,确定删除全部任务?"_s;
}

void ShowTaskMenu()
{
    gui::Form* f = app::mainForm();
    gui::ListView* list = TaskList();
    if (!f || !list)
        return;
    const int row = list->selectedRow();
    const bool isPaused = IsPausedCountdown(list->cell(row, kTaskCountdownColumn));
    // A task without a runnable period is neither resumed nor reset.
    const bool runnable = row < 0 || rowHasRunnablePeriod(row);
    (*f)[forms::kPauseTaskItem]->setEnabled(!isPaused);
    (*f)[forms::kResumeTaskItem]->setEnabled(isPaused && runnable);
    (*f)[forms::kResetTaskItem]->setEnabled(runnable);
    if (row >= 0)
        gui::popupMenu((*f)[forms::kTaskMenu]);
}

void DeleteTask()
{
    gui::ListView* list = TaskList();
    const int row = selectedTask();
    if (!list || row < 0)
        return;
    {
        TaskTimerPause pause;
        list->removeRow(row);
        RenumberTasks(list);
    }
    SaveTasks();
}

void ResetTaskCountdown()
{
    const int row = selectedTask();
    if (row >= 0 && !rowHasRunnablePeriod(row)) {
        ShowStatusWarning(kShortPeriodRefused);
        return;
    }
    changeCountdown(row, [](const TaskRecord& t) { return t.period; });
}

void ResumeTask()
{
    const int row = selectedTask();
    if (row >= 0 && !rowHasRunnablePeriod(row)) {
        ShowStatusWarning(kShortPeriodRefused);
        return;
    }
    changeCountdown(row, resumed);
}

void PauseTask()
{
    changeCountdown(selectedTask(), paused);
}

void ResumeAllTasks()
{
    // Running tasks keep their countdown: only paused ones change, and of
    // those only the ones with a runnable period.
    gui::ListView* list = TaskList();
    if (!list)
        return;
    for (int row = 0; row < list->rowCount(); ++row) {
        if (!rowHasRunnablePeriod(row) && IsPausedCountdown(list->cell(row, kTaskCountdownColumn))) {
            ShowStatusWarning(kShortPeriodRefused);
            break;
        }
    }
    changeAllCountdowns([](const TaskRecord& t) { return HasRunnablePeriod(t.period) ? resumed(t) : t.countdown; });
}

void PauseAllTasks()
{
    changeAllCountdowns(paused);
}

void ResetAllTaskCountdowns()
{
    if (!askDanger(kResetAllQuestion))
        return;
    changeAllCountdowns([](const TaskRecord& t) {
        return IsPausedCountdown(t.countdown) || !HasRunnablePeriod(t.period) ? t.countdown : t.period;
    });
}

void DeleteAllTasks()
{
    gui::ListView* list = TaskList();
    if (!list || !askDanger(DeleteAllQuestion(list->rowCount())))
        return;
    {
        TaskTimerPause pause;
        list->clearRows();
    }
    SaveTasks();
}
