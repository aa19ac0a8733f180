#include "app/TaskHandlers.h"

#include "forms/WindowDefinitions.h"
#include "gui/EventRegistry.h"
#include "app/TaskEditor.h"
#include "app/TaskMenu.h"
#include "app/TaskList.h"
#include "app/TaskFile.h"
#include "app/TaskTimer.h"

using namespace Qt::StringLiterals;

void InstallScheduledTaskHandlers(gui::EventRegistry& r)
{
    r.on(kTaskListName, 5, [] { ShowTaskMenu(); });
    const auto item = [](const QString& caption) { return kTaskMenuName + u"/"_s + caption; };
    r.on(item(u"修改任务"_s), 0, [] { FillTaskEditor(); });
    r.on(item(u"删除任务"_s), 0, [] { DeleteTask(); });
    r.on(item(u"重置时间"_s), 0, [] { ResetTaskCountdown(); });
    r.on(item(u"继续此任务"_s), 0, [] { ResumeTask(); });
    r.on(item(u"暂停此任务"_s), 0, [] { PauseTask(); });
    r.on(item(u"继续全部任务"_s), 0, [] { ResumeAllTasks(); });
    r.on(item(u"暂停全部任务"_s), 0, [] { PauseAllTasks(); });
    r.on(item(u"重置全部任务时间"_s), 0, [] { ResetAllTaskCountdowns(); });
    r.on(item(u"删除全部任务"_s), 0, [] { DeleteAllTasks(); });
    r.on(u"按钮_添加任务"_s, 0, [] { AddOrApplyTask(); });
    r.on(u"按钮_取消修改任务"_s, 0, [] { ResetTaskEditor(); });
    r.on(u"组合框_任务类型"_s, 0, [] { OnTaskTypeChanged(); });
    r.on(kTaskTimerName, 0, [] { TickTaskTimer(); });
    r.on(QString::fromUtf8(forms::kMainWindow), 2, [] { SaveTasksOnClose(); });
}
