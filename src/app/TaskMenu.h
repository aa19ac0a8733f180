#pragma once

#include "app/ScheduledTasksPage.h"

// The pop-up menu "计划任务管理" of the task list. Each routine acts on the
// selected task or on all tasks and saves them afterwards.

// Right click: offers 继续此任务 for a paused task and 暂停此任务 otherwise, then
// pops the menu up when a task is selected.
void ShowTaskMenu();
void DeleteTask();
void ResetTaskCountdown();
void ResumeTask();
void PauseTask();
void ResumeAllTasks();
void PauseAllTasks();
void ResetAllTaskCountdowns();
void DeleteAllTasks();
