/*
 * Carries out the task menu's commands directly on the cells of the task list. The single-task
 * countdown commands hand a small function to changeCountdown and the all-task ones hand theirs to
 * changeAllCountdowns; that function turns a row's record into its next countdown text. Changes
 * are made inside a block that holds a TaskTimerPause, and SaveTasks follows once the block has
 * ended. Deleting or resetting all tasks first needs a Yes from the user.
 */
#include "runtime/TaskMenu.h"

#include "core/Launcher.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/widgets/FormWindow.h"
#include "gui/widgets/ListView.h"
#include "runtime/TaskRecord.h"
#include "runtime/TaskStore.h"
#include "runtime/TaskTimer.h"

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

// Rewrites the countdown of one row with the timer stopped, then saves.
void changeCountdown(int row, const std::function<QString(const TaskRecord&)>& next)
{
    gui::ListView* list = TaskList();
    // No selection arrives here as row -1 and ends without a change or a save.
    if (!list || row < 0 || row >= list->rowCount())
        return;
    {
        // Reading the row and writing its cell both fall inside the pause; the closing brace ends
        // it before the save.
        TaskTimerPause pause;
        list->setCell(row, kTaskCountdownColumn, next(ReadTaskRow(list, row)));
    }
    SaveTasks();
}

// The same for every row.
void changeAllCountdowns(const std::function<QString(const TaskRecord&)>& next)
{
    gui::ListView* list = TaskList();
    if (!list)
        return;
    {
        TaskTimerPause pause;
        for (int row = 0; row < list->rowCount(); ++row)
            list->setCell(row, kTaskCountdownColumn, next(ReadTaskRow(list, row)));
    }
    SaveTasks();
}

int selectedTask()
{
    gui::ListView* list = TaskList();
    return list ? list->selectedRow() : -1;
}

QString resumed(const TaskRecord& t)
{
    // "[25] 已暂停" becomes "25"; a running countdown comes back unchanged, because ResumedCountdown
    // would answer the empty text for it.
    return IsPausedCountdown(t.countdown) ? ResumedCountdown(t.countdown) : t.countdown;
}

QString paused(const TaskRecord& t)
{
    // Without the test a second pause would wrap the text again: "[25] 已暂停" would become "[[25]
    // 已暂停] 已暂停".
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
    // Exactly one of the two items is enabled, depending on the paused mark in the selected row.
    f->menuItem(kTaskMenuName, u"暂停此任务"_s)->setEnabled(!isPaused);
    f->menuItem(kTaskMenuName, u"继续此任务"_s)->setEnabled(isPaused);
    if (row >= 0)
        gui::popupMenu(f->popup(kTaskMenuName));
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
        // Ids are positions counted from 1, so the rows behind the removed one need new numbers
        // before the save.
        RenumberTasks(list);
    }
    SaveTasks();
}

void ResetTaskCountdown()
{
    // The plain period replaces a paused form too, so a paused task that is reset here runs again.
    changeCountdown(selectedTask(), [](const TaskRecord& t) { return t.period; });
}

void ResumeTask()
{
    changeCountdown(selectedTask(), resumed);
}

void PauseTask()
{
    changeCountdown(selectedTask(), paused);
}

void ResumeAllTasks()
{
    // Running tasks keep their countdown: only paused ones change.
    changeAllCountdowns(resumed);
}

void PauseAllTasks()
{
    changeAllCountdowns(paused);
}

void ResetAllTaskCountdowns()
{
    if (!askDanger(kResetAllQuestion))
        return;
    // Unlike the reset of a single task, paused tasks keep their text and stay paused.
    changeAllCountdowns([](const TaskRecord& t) { return IsPausedCountdown(t.countdown) ? t.countdown : t.period; });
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
