#pragma once

#include "app/TaskEditorPanel.h"

// The editor below the task list (TaskEditorPanel) as routines: adds a task
// (add mode) or changes the task that 修改任务 loaded into it (change mode,
// button caption "应用修改").

// The row the editor changes in change mode; -1 in add mode.
int EditedTaskRow();

void AddOrApplyTask();
void ResetTaskEditor();
void FillTaskEditor();
void OnTaskTypeChanged();
