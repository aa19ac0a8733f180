#include "app/ScheduledTasksPage.h"

#include "app/RunControls.h"
#include "app/ServerCommands.h"
#include "app/ServerStart.h"
#include "app/ServerStop.h"
#include "config/LauncherSettings.h"
#include "core/ProgramFolder.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/UnitEvent.h"
#include "gui/widgets/FormWindow.h"
#include "gui/widgets/Timer.h"
#include "runtime/ServerRun.h"
#include "runtime/TaskSchedule.h"

#include <QAction>
#include <QFile>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;
using namespace forms;
namespace ev = gui::ev;

QString DeleteAllQuestion(int taskCount)
{
    return u"目前已有["_s + QString::number(taskCount) + u"]个任务存在,确定删除全部任务?"_s;
}

QList<ScheduledTasksPage::Binding> ScheduledTasksPage::bindings()
{
    using P = ScheduledTasksPage;
    return {
        {kTaskList.text(), ev::ListRightClick, &P::showMenu},
        {kEditTaskItem.text(), ev::Click, &P::fillEditor},
        {kDeleteTaskItem.text(), ev::Click, &P::deleteTask},
        {kResetTaskItem.text(), ev::Click, &P::resetTask},
        {kResumeTaskItem.text(), ev::Click, &P::resumeTask},
        {kPauseTaskItem.text(), ev::Click, &P::pauseTask},
        {kResumeAllTasksItem.text(), ev::Click, &P::resumeAll},
        {kPauseAllTasksItem.text(), ev::Click, &P::pauseAll},
        {kResetAllTasksItem.text(), ev::Click, &P::resetAll},
        {kDeleteAllTasksItem.text(), ev::Click, &P::deleteAll},
        {kAddTaskButton.text(), ev::Click, &P::addOrApply},
        {kCancelTaskEditButton.text(), ev::Click, &P::resetEditor},
        {kTaskKindCombo.text(), ev::Changed, &P::onKindChanged},
        {kTaskTimer.text(), ev::Tick, &P::tick},
        {kMainWindowUnit.text(), ev::Destroying, &P::saveOnClose},
    };
}

ScheduledTasksPage::ScheduledTasksPage(gui::EventRegistry& registry, TaskSchedule& schedule, const ServerRun& run)
    : schedule_(schedule), run_(run), list_(schedule), editor_(schedule)
{
    for (const Binding& b : bindings())
        registry.on(b.unit, b.event, [this, handler = b.handler] { (this->*handler)(); });
}

void ScheduledTasksPage::attach(gui::Form& form)
{
    form_ = &form;
    list_.attach(*form[kTaskList]);
    editor_.attach(form);
}

bool ScheduledTasksPage::askDanger(const QString& question)
{
    gui::MessageRequest box;
    box.owner = form_ ? form_->window() : nullptr;
    box.title = kDangerTitle;
    box.text = question;
    box.buttons = gui::MsgButtons::YesNo;
    box.icon = gui::MsgIcon::Warning;
    return gui::messageBox(box) == gui::MsgResult::Yes;
}

void ScheduledTasksPage::restartCountdown()
{
    if (!form_)
        return;
    gui::Timer* timer = (*form_)[kTaskTimer];
    timer->setPeriod(0);
    timer->setPeriod(kTaskTimerPeriodMs);
}

void ScheduledTasksPage::settle(bool changed)
{
    restartCountdown();
    if (changed)
        save();
}

void ScheduledTasksPage::tick()
{
    if (runningDue_)
        return;
    const TaskSchedule::Tick tick = schedule_.tick();
    if (tick.removedOneTime)
        settle(true);
    const QScopedValueRollback<bool> running(runningDue_, true);
    for (const QString& content : tick.due)
        runTask(content);
}

void ScheduledTasksPage::runTask(const QString& content)
{
    if (content == kTaskStartServer)
        StartServer();
    else if (content == kTaskStopServer)
        StopServer();
    else if (content == kTaskRestartServer) {
        // A restart under way is not begun again.
        if (!run_.restartUnderWay())
            RestartServer();
    } else
        SendServerCommand(content);
}

QString ScheduledTasksPage::save()
{
    return schedule_.save(ProgramFile(kTaskFileName), ReadSetting(setting::kCountdownSaveType), ShowStatusWarning);
}

void ScheduledTasksPage::load()
{
    const QString path = ProgramFile(kTaskFileName);
    if (!QFile::exists(path)) {
        ForgetDamagedTaskFile();
        return;
    }
    if (!schedule_.load(path))
        ShowStatusWarning(kTaskFileDamagedMessage);
}

void ScheduledTasksPage::saveOnClose()
{
    if (!schedule_.isEmpty())
        save();
}

void ScheduledTasksPage::showMenu()
{
    if (!form_)
        return;
    const int row = list_.selectedRow();
    const bool isTask = schedule_.contains(row);
    const bool isPaused = isTask && schedule_.at(row).paused;
    // A task without a runnable period is neither resumed nor reset.
    const bool runnable = !isTask || schedule_.at(row).runnable();
    (*form_)[kPauseTaskItem]->setEnabled(!isPaused);
    (*form_)[kResumeTaskItem]->setEnabled(isPaused && runnable);
    (*form_)[kResetTaskItem]->setEnabled(runnable);
    if (row >= 0)
        gui::popupMenu((*form_)[kTaskMenu]);
}

void ScheduledTasksPage::deleteTask()
{
    if (schedule_.remove(list_.selectedRow()))
        settle(true);
}

int ScheduledTasksPage::selectedRunnableTask()
{
    const int row = list_.selectedRow();
    if (!schedule_.contains(row))
        return -1;
    if (!schedule_.at(row).runnable()) {
        ShowStatusWarning(kShortPeriodRefused);
        return -1;
    }
    return row;
}

void ScheduledTasksPage::resetTask()
{
    if (const int row = selectedRunnableTask(); row >= 0)
        settle(schedule_.reset(row));
}

void ScheduledTasksPage::resumeTask()
{
    if (const int row = selectedRunnableTask(); row >= 0)
        settle(schedule_.resume(row));
}

void ScheduledTasksPage::pauseTask()
{
    if (const int row = list_.selectedRow(); schedule_.contains(row))
        settle(schedule_.pause(row));
}

void ScheduledTasksPage::resumeAll()
{
    // Running tasks keep their countdown: only paused ones change, and of
    // those only the ones with a runnable period.
    if (schedule_.anyPausedWithoutRunnablePeriod())
        ShowStatusWarning(kShortPeriodRefused);
    settle(schedule_.resumeAll());
}

void ScheduledTasksPage::pauseAll()
{
    settle(schedule_.pauseAll());
}

void ScheduledTasksPage::resetAll()
{
    // Whatever a tick changed while the question was open, the answer is
    // applied to the tasks as they are then.
    if (askDanger(kResetAllQuestion))
        settle(schedule_.resetAll());
}

void ScheduledTasksPage::deleteAll()
{
    // The question counts the tasks as it is asked; Yes deletes them as they
    // are when it is given.
    if (!askDanger(DeleteAllQuestion(schedule_.count())))
        return;
    schedule_.clear();
    settle(true);
}

void ScheduledTasksPage::addOrApply()
{
    if (editor_.addOrApply())
        settle(true);
}
