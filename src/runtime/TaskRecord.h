#pragma once

#include <QString>

// One scheduled task as the task list shows it and task.json holds it: a row
// of 超级列表框_计划任务, every cell a text. In memory the tasks are a
// TaskSchedule; this is its text form.
struct TaskRecord {
    QString id;         // position in the list counted from 1
    QString period;     // repeat period in seconds
    QString content;    // "开启服务器", "关闭服务器", "重启服务器" or a console command
    QString countdown;  // remaining seconds, or the paused form "[25] 已暂停"
    QString oneTime;    // "真" runs once and is removed, "假" repeats

    bool operator==(const TaskRecord&) const = default;
};

enum TaskColumn { kTaskIdColumn = 0, kTaskPeriodColumn, kTaskContentColumn, kTaskCountdownColumn, kTaskOneTimeColumn };

inline constexpr int kTaskTimerPeriodMs = 1000;

inline const QString kTaskStartServer = QStringLiteral("开启服务器");
inline const QString kTaskStopServer = QStringLiteral("关闭服务器");
inline const QString kTaskRestartServer = QStringLiteral("重启服务器");
inline const QString kTaskOneTimeYes = QStringLiteral("真");
inline const QString kTaskOneTimeNo = QStringLiteral("假");

// A paused task's countdown contains this mark, wherever it stands.
inline const QString kPausedMark = QStringLiteral("已暂停");

bool IsPausedCountdown(const QString& countdown);
// "[" + countdown + "] 已暂停".
QString PausedCountdown(const QString& countdown);
// The seconds inside a paused countdown; the empty text for one that is not paused.
QString ResumedCountdown(const QString& countdown);

// Finds `left` from `start`, then `right` after it, and answers what lies
// between; the empty text when either marker is missing.
QString TextBetweenMarkers(const QString& text, const QString& left, const QString& right, int start = 0,
                           bool ignoreCase = false);

// A cell holding a whole number; anything else counts 0.
qint64 CellNumber(const QString& text);

// A period of at least one second. A shorter one (0 or negative, as older
// files may hold) would run the task on every tick: such a task stays paused,
// and cannot be resumed or reset, until its period is changed.
bool HasRunnablePeriod(const QString& period);
// Shown on the row of such a task, and when it is left paused.
inline const QString kShortPeriodMark =
    QStringLiteral("循环周期不足1秒,任务已暂停,请用 [修改任务] 将循环周期改为1秒或以上");
inline const QString kShortPeriodRefused =
    QStringLiteral("循环周期不足1秒的任务无法继续或重置,请先用 [修改任务] 将循环周期改为1秒或以上");
