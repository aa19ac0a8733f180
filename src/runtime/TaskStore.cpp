/*
 * Reads and writes the task file as a JSON array with one object per task. Loading is all or
 * nothing: one unfit item refuses the whole file, and ReadTaskFile then sets a flag shared by the
 * functions here. The next WriteTaskFile sees that flag and renames the refused file before
 * anything is written or deleted. Failures while saving are both reported and returned as text.
 */
#include "runtime/TaskStore.h"

#include "core/FileSaving.h"
#include "core/JsonObject.h"
#include "core/RegularFile.h"
#include "core/TextEncoding.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString itemPath(int index, const char* key)
{
    // Index 0 and the key "id" give "[0].id".
    return u"["_s + QString::number(index) + u"]."_s + QLatin1StringView(key);
}

// Whole numbers up to 2^53 are exact in a JSON number.
bool isWholeNumber(double value)
{
    constexpr double kLargest = 9007199254740992.0;
    // Infinities, NaN and fractions such as 1.5 are refused, as are values beyond the range in
    // which a double holds each whole number exactly.
    return std::isfinite(value) && std::abs(value) <= kLargest && value == std::trunc(value);
}

bool isTaskObject(const JsonObject& json, int index)
{
    constexpr int kNumber = 2, kObject = 4, kString = 6;
    if (json.GetJsonMemberType(u"["_s + QString::number(index) + u"]"_s) != kObject)
        return false;
    if (json.GetJsonMemberType(itemPath(index, "id")) != kNumber
        || json.GetJsonMemberType(itemPath(index, "timer")) != kNumber)
        return false;
    // The type test alone would let a period like 1.5 through, which CellNumber cannot read as a
    // whole number.
    if (!isWholeNumber(json.GetJsonMemberNumber(itemPath(index, "timer"))))
        return false;
    for (const char* key : {"type", "pause", "disposable"})
        if (json.GetJsonMemberType(itemPath(index, key)) != kString)
            return false;
    return true;
}

// Set while task.json is a file that LoadTasks could not load: the first save
// keeps it aside before it replaces it.
bool g_damagedFileOnDisk = false;

QString freeBackupPath(const QString& path)
{
    const QString base = path + kDamagedTaskFileSuffix;
    QString backup = base;
    // Takes the plain suffix if it is free, then the same name with ".1", ".2" and so on, so no
    // earlier backup is overwritten.
    for (int n = 1; EntryExists(backup); ++n)
        backup = base + u"."_s + QString::number(n);
    return backup;
}

// Moves a damaged task.json aside; false when it is still in the way.
// Moves a file that could not be loaded aside before it is replaced. The empty
// text, or what kept it in place (reported too).
QString keepDamagedFile(const QString& path, const TaskFileReport& report)
{
    if (!g_damagedFileOnDisk)
        return {};
    // If the file has disappeared since the load there is nothing to keep, and only the flag is
    // cleared.
    if (EntryExists(path)) {
        const QString backup = freeBackupPath(path);
        QFile file(path);
        if (!file.rename(backup)) {
            const QString why = kTaskFileNotBackedUpMessage + file.errorString();
            report(why);
            // The flag stays set, so the next save tries the rename again.
            return why;
        }
        report(TaskFileBackedUpMessage(QFileInfo(backup).fileName()));
    }
    // Cleared only once the file is out of the way; later saves then replace their own output
    // without a backup.
    g_damagedFileOnDisk = false;
    return {};
}

} // namespace

QString TaskFileBackedUpMessage(const QString& backupName)
{
    return u"无法载入的 task.json 已备份为 "_s + backupName;
}

QString SavedCountdown(const TaskRecord& task, CountdownSaveType type)
{
    switch (type) {
    case CountdownSaveType::KeepAll: return task.countdown;
    // This drops the paused form too, so a paused task is written as running from its period.
    case CountdownSaveType::ResetAll: return task.period;
    case CountdownSaveType::KeepPaused: break;
    }
    // With a period of 60, "25" is saved as "60" while "[25] 已暂停" is saved unchanged.
    return IsPausedCountdown(task.countdown) ? task.countdown : task.period;
}

QString TasksToJson(const QList<TaskRecord>& tasks, CountdownSaveType type)
{
    JsonObject json;
    for (int i = 0; i < tasks.size(); ++i) {
        const TaskRecord& task = tasks.at(i);
        // The empty object comes first, so that the paths with index i below have an item to fill.
        json.AppendJsonArrayItem(u"{}"_s, QString(), true);
        json.SetJsonMemberNumber(itemPath(i, "id"), double(CellNumber(task.id)));
        json.SetJsonMemberNumber(itemPath(i, "timer"), double(CellNumber(task.period)));
        json.SetJsonMember(itemPath(i, "type"), task.content);
        json.SetJsonMember(itemPath(i, "pause"), SavedCountdown(task, type));
        json.SetJsonMember(itemPath(i, "disposable"), task.oneTime);
    }
    return json.SerialiseJson();
}

std::optional<QList<TaskRecord>> TasksFromJson(const QString& text)
{
    constexpr int kArray = 5;
    JsonObject json;
    if (!json.ParseJson(text) || json.GetJsonMemberType() != kArray)
        return std::nullopt;
    QList<TaskRecord> tasks;
    const int count = json.CountJsonArrayItems();
    for (int i = 0; i < count; ++i) {
        // A single unfit item gives no value at all, rather than a list with tasks silently
        // missing that the next save would make permanent.
        if (!isTaskObject(json, i))
            return std::nullopt;
        TaskRecord task{json.GetJsonMemberText(itemPath(i, "id")), json.GetJsonMemberText(itemPath(i, "timer")),
                        json.GetJsonMemberText(itemPath(i, "type")), json.GetJsonMemberText(itemPath(i, "pause")),
                        json.GetJsonMemberText(itemPath(i, "disposable"))};
        // The Windows program let a period of 0 seconds through; such a task
        // would run every second, so it is loaded paused for the user to mend.
        if (CellNumber(task.period) < 1 && !IsPausedCountdown(task.countdown))
            task.countdown = PausedCountdown(task.countdown);
        tasks.append(task);
    }
    // An empty array gives an empty list, which counts as loaded, unlike no value.
    return tasks;
}

std::optional<QList<TaskRecord>> ReadTaskFile(const QString& path)
{
    QFile file(path);
    std::optional<QList<TaskRecord>> tasks;
    if (OpenForReading(file) == ReadOpening::Opened)
        tasks = TasksFromJson(DecodeUtf8OrGbk(file.readAll()));
    // A file that could not be opened is flagged just like one that could not be parsed; a
    // successful read clears the flag.
    g_damagedFileOnDisk = !tasks;
    return tasks;
}

void ForgetDamagedTaskFile()
{
    g_damagedFileOnDisk = false;
}

QString WriteTaskFile(const QString& path, const QList<TaskRecord>& tasks, CountdownSaveType type,
                      const TaskFileReport& report)
{
    // Must come before any removal or write, or the refused file would be lost. The reason has
    // already been reported, so it is only returned here.
    if (QString why = keepDamagedFile(path, report); !why.isEmpty())
        return why;
    QString why;
    if (tasks.isEmpty()) {
        QFile file(path);
        // No file is the saved form of no tasks, so one that is already absent counts as success.
        if (!EntryExists(path) || file.remove())
            return {};
        why = kTaskSaveFailedMessage + file.errorString();
    } else {
        const QByteArray bytes = WideToText(TasksToJson(tasks, type), kCodePageSystem);
        const QString failure = SaveWholeFile(path, bytes);
        if (failure.isEmpty())
            return {};
        why = kTaskSaveFailedMessage + failure;
    }
    // Reached only when the removal or the write failed.
    report(why);
    return why;
}
