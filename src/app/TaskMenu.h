#pragma once

#include <QString>

// The pop-up menu "计划任务管理" of the task list. Each routine acts on the
// selected row or on all rows and saves the list afterwards.

inline const QString kDangerTitle = QStringLiteral("危险操作");
inline const QString kResetAllQuestion = QStringLiteral(
    "注意! 重置全部时间将 不 包 括 已 暂 停 的任务\r\n如果你想重置已暂停的任务请先将其取消暂停\r\n是否重置全部运行中的任务倒计时?");
// "目前已有[" + count + "]个任务存在,确定删除全部任务?"
QString DeleteAllQuestion(int taskCount);

// Right click: offers 继续此任务 for a paused row and 暂停此任务 otherwise, then
// pops the menu up when a row is selected.
void ShowTaskMenu();
void DeleteTask();
void ResetTaskCountdown();
void ResumeTask();
void PauseTask();
void ResumeAllTasks();
void PauseAllTasks();
void ResetAllTaskCountdowns();
void DeleteAllTasks();
