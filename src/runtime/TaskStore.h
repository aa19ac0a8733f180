#pragma once

#include "runtime/TaskRecord.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// task.json beside the program: the task list as a compact JSON array, one
// object per row with the keys id, timer, type, pause and disposable in that
// order. id and timer are numbers, the rest strings.

// What a task's countdown is saved as (section Task, key CountdownSaveType).
enum class CountdownSaveType {
    KeepPaused = 0,  // running tasks save their period, paused ones their paused form
    KeepAll = 1,     // every countdown as it stands
    ResetAll = 2,    // every task saves its period, paused ones included
};

inline const QString kTaskFileName = QStringLiteral("task.json");
inline const QString kTaskFileDamagedMessage = QStringLiteral("task.json 已损坏或格式不正确,计划任务未载入");
// A task.json that could not be loaded is kept under this name (with ".1",
// ".2" ... after it when the name is taken) before a save replaces it.
inline const QString kDamagedTaskFileSuffix = QStringLiteral(".damaged");
// "无法载入的 task.json 已备份为 " + the backup's file name.
QString TaskFileBackedUpMessage(const QString& backupName);
// Followed by the reason the file system gave.
inline const QString kTaskFileNotBackedUpMessage = QStringLiteral("无法备份已损坏的 task.json,计划任务未保存: ");
inline const QString kTaskSaveFailedMessage = QStringLiteral("计划任务保存失败: ");

// The `pause` value a task is saved with.
QString SavedCountdown(const TaskRecord& task, CountdownSaveType type);
QString TasksToJson(const QList<TaskRecord>& tasks, CountdownSaveType type);
// The tasks of a task.json text; nothing when the text is not an array of task
// objects. A task object has a number id, a whole number timer and the texts
// type, pause and disposable. A task whose timer is below 1 second (which
// would fire every tick) is loaded paused. Single backslashes of older files
// are read as a script reads them.
std::optional<QList<TaskRecord>> TasksFromJson(const QString& text);

// Where the task file's status texts go (the status bar, in the window).
using TaskFileReport = std::function<void(const QString&)>;

// Reads a task.json: its tasks, or nothing when it cannot be read or holds no
// task array. Such a file is remembered as damaged, so that the next
// WriteTaskFile keeps it aside before replacing it.
std::optional<QList<TaskRecord>> ReadTaskFile(const QString& path);
// The next write replaces the file without keeping it aside (a new load begins).
void ForgetDamagedTaskFile();
// Writes the tasks to the file, replacing it whole; no tasks delete the file
// instead. A file that ReadTaskFile could not load is first moved aside
// (kDamagedTaskFileSuffix). Returns the empty text when the file now holds
// the tasks, and otherwise why not; every failure, and the backup, is reported.
QString WriteTaskFile(const QString& path, const QList<TaskRecord>& tasks, CountdownSaveType type,
                      const TaskFileReport& report);
