#pragma once

#include <QString>

// The editor below the task list: adds a task (add mode) or changes the task
// that 修改任务 loaded into it (change mode, button caption "应用修改").

inline const QString kAddTaskCaption = QStringLiteral("添加任务");
inline const QString kApplyTaskCaption = QStringLiteral("应用修改");
inline constexpr int kAddTaskButtonHeight = 53;
inline constexpr int kApplyTaskButtonHeight = 26;
inline constexpr int kCustomCommandKind = 3;
inline const QString kBadPeriodMessage = QStringLiteral("请输入正确的循环时间");
inline const QString kEditedTaskGoneMessage = QStringLiteral("要修改的任务已被删除或位置已改变,修改未应用");

// The period of the three time fields in seconds; a field that is no number
// counts 0. Anything not above 0 is no valid period.
qint64 PeriodSeconds(const QString& hours, const QString& minutes, const QString& seconds);

struct PeriodFields {
    qint64 hours;    // all of them: a period of a day or more keeps its full hours
    qint64 minutes;  // 0 to 59
    qint64 seconds;  // 0 to 59
};
PeriodFields SplitPeriod(qint64 period);

// Kinds 0 to 2 are the server actions, 3 a console command.
QString TaskContentOf(int kind, const QString& customCommand);
int TaskKindOf(const QString& content);

// The row the editor changes in change mode; -1 in add mode.
int EditedTaskRow();

void AddOrApplyTask();
void ResetTaskEditor();
void FillTaskEditor();
void OnTaskTypeChanged();
