#pragma once

#include "runtime/TaskRules.h"

#include <QString>

// The editor below the task list: adds a task (add mode) or changes the task
// that 修改任务 loaded into it (change mode, button caption "应用修改").

inline const QString kAddTaskCaption = QStringLiteral("添加任务");
inline const QString kApplyTaskCaption = QStringLiteral("应用修改");
inline constexpr int kAddTaskButtonHeight = 53;
inline constexpr int kApplyTaskButtonHeight = 26;
inline const QString kBadPeriodMessage = QStringLiteral("请输入正确的循环时间");
inline const QString kEditedTaskGoneMessage = QStringLiteral("要修改的任务已被删除或位置已改变,修改未应用");

// The row the editor changes in change mode; -1 in add mode.
int EditedTaskRow();

void AddOrApplyTask();
void ResetTaskEditor();
void FillTaskEditor();
void OnTaskTypeChanged();
