// The scheduled tasks as the program remembers them: typed tasks, the menu's
// actions, the one-second tick and task.json, without a window.
#include "runtime/TaskSchedule.h"

#include "runtime/QtPrinters.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Checks a schedule of timed tasks through its public calls: text records become typed tasks and
// go back to the same text, ticks step the countdowns and hand back what is due, and menu calls
// answer whether they changed anything. Most tests build their schedule with scheduleOf from
// records of five texts (id, period, content, countdown, one-time mark), then compare tasks,
// records, results and signals. The last two go through a real file in a temporary folder. Rows
// count from 0 and ids from 1.
std::unique_ptr<TaskSchedule> scheduleOf(const QList<TaskRecord>& records)
{
    // A QObject can be neither copied nor moved, so the schedule is handed out by pointer; the
    // tests work on a reference and must keep the owner alive.
    auto schedule = std::make_unique<TaskSchedule>();
    schedule->setRecords(records);
    return schedule;
}

TEST(TaskScheduleTest, RecordsAreReadAsTasksAndWrittenBackAsTheyWere)
{
    struct Case {
        TaskRecord record;
        ScheduledTask task;
    };
    // The countdown text carries two values: "42" is a running task at 42, "[25] 已暂停" a paused one
    // at 25. 真 marks a one-time task, 假 a repeating one. A 0 must survive both as period and as
    // countdown.
    const Case cases[] = {
        {{u"1"_s, u"60"_s, u"say a"_s, u"42"_s, u"假"_s}, {1, 60, u"say a"_s, 42, false, false}},
        {{u"2"_s, u"30"_s, u"开启服务器"_s, u"[25] 已暂停"_s, u"真"_s}, {2, 30, u"开启服务器"_s, 25, true, true}},
        {{u"3"_s, u"0"_s, u"say 0"_s, u"[0] 已暂停"_s, u"假"_s}, {3, 0, u"say 0"_s, 0, true, false}},
        {{u"4"_s, u"5"_s, u"say 4"_s, u"0"_s, u"假"_s}, {4, 5, u"say 4"_s, 0, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.content.toStdString());
        EXPECT_EQ(ScheduledTaskOf(c.record), c.task);
        EXPECT_EQ(TaskRecordOf(c.task), c.record);
    }
}

TEST(TaskScheduleTest, ACountdownThatIsNoNumberIsSetToThePeriodAndRunsNothing)
{
    // Stepped as the text is compared with "0": a text below it becomes the
    // period, a text above it that is no number first becomes -1.
    struct Case {
        QString countdown;
        QList<qint64> afterTicks;
    };
    // The period is 9. "-3" sorts below "0", so the first tick gives 9 and the second 8. "abc"
    // sorts above it and becomes -1; "-1" then sorts below "0", so the second tick gives 9.
    const Case cases[] = {
        {u""_s, {9, 8}},
        {u"-3"_s, {9, 8}},
        {u"abc"_s, {-1, 9}},
        {u"[x] 已暂停"_s, {-1, 9}},
        // above "0", and no countdown of seconds to run at
        {u"00"_s, {-1, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countdown.toStdString());
        auto owned = scheduleOf({{u"1"_s, u"9"_s, u"say a"_s, c.countdown, u"假"_s}});
        TaskSchedule& schedule = *owned;
        // All these texts read as -1, yet "" and "abc" step differently, so the number alone is
        // not enough and the task has to keep its text.
        EXPECT_EQ(schedule.at(0).countdown, -1);
        // Shown and saved as it was given until a tick steps it.
        EXPECT_EQ(TaskRecordOf(schedule.at(0)).countdown, c.countdown);
        // Needed for the bracketed case, since a tick leaves paused tasks alone. The others
        // already run, so the result is not checked.
        schedule.resume(0);
        for (const qint64 expected : c.afterTicks) {
            EXPECT_TRUE(schedule.tick().due.isEmpty());
            EXPECT_EQ(schedule.at(0).countdown, expected);
            // A step replaces the kept text: from the first tick on the record holds the plain
            // number, -1 included.
            EXPECT_EQ(TaskRecordOf(schedule.at(0)).countdown, QString::number(expected));
        }
    }
}

// Pausing puts the kept text in brackets and resuming takes it out again, so a text that is no
// number does not turn into -1 on the way.
TEST(TaskScheduleTest, ACountdownGivenAsTextIsPausedAndResumedAsItsText)
{
    auto owned = scheduleOf({{u"1"_s, u"9"_s, u"say a"_s, u"abc"_s, u"假"_s}});
    TaskSchedule& schedule = *owned;
    EXPECT_TRUE(schedule.pause(0));
    EXPECT_EQ(TaskRecordOf(schedule.at(0)).countdown, u"[abc] 已暂停"_s);
    EXPECT_TRUE(schedule.resume(0));
    EXPECT_EQ(TaskRecordOf(schedule.at(0)).countdown, u"abc"_s);
    // Resetting gives it its period even where it counts as that already.
    auto padded = scheduleOf({{u"1"_s, u"9"_s, u"say a"_s, u"09"_s, u"假"_s}});
    // "09" reads as 9, equal to the period, but its text differs from "9"; that difference makes
    // the first reset count as a change.
    EXPECT_EQ(padded->at(0).countdown, 9);
    EXPECT_TRUE(padded->resetAll());
    EXPECT_EQ(TaskRecordOf(padded->at(0)).countdown, u"9"_s);
    // Value and text now both match the period, so nothing is left to change.
    EXPECT_FALSE(padded->reset(0));
}

TEST(TaskScheduleTest, RemovalsAreToldRowByRowBeforeTheChange)
{
    auto owned = scheduleOf({
        {u"1"_s, u"5"_s, u"say a"_s, u"0"_s, u"真"_s},
        {u"2"_s, u"5"_s, u"say b"_s, u"3"_s, u"假"_s},
        {u"3"_s, u"5"_s, u"say c"_s, u"0"_s, u"真"_s},
        {u"4"_s, u"5"_s, u"say d"_s, u"2"_s, u"假"_s},
    });
    TaskSchedule& schedule = *owned;
    QList<std::pair<int, int>> removals;
    QList<int> countsWhenTold;
    QObject::connect(&schedule, &TaskSchedule::removed, [&](int first, int count) {
        removals.append({first, count});
        countsWhenTold.append(schedule.count());
    });
    QSignalSpy changed(&schedule, &TaskSchedule::changed);

    // Each one-time task that ran, at the row it had when it went.
    schedule.tick();
    // Task a goes from row 0, which moves c from row 2 up to row 1, where it goes next. A listener
    // that applies the pairs in this order is left with b and d.
    EXPECT_EQ(removals, (QList<std::pair<int, int>>{{0, 1}, {1, 1}}));
    EXPECT_EQ(countsWhenTold, (QList<int>{2, 2})); // told once the tick is whole
    EXPECT_EQ(changed.count(), 1);

    removals.clear();
    EXPECT_TRUE(schedule.remove(1));
    // Only b is left, at row 0, so row 1 is out of range: the call fails and adds no entry to
    // removals.
    EXPECT_FALSE(schedule.remove(1));
    schedule.clear();
    EXPECT_EQ(removals, (QList<std::pair<int, int>>{{1, 1}, {0, 1}}));

    // A load removes the tasks it replaces; nothing is told for an empty schedule.
    removals.clear();
    schedule.clear();
    schedule.setRecords({{u"1"_s, u"5"_s, u"say a"_s, u"4"_s, u"假"_s}, {u"2"_s, u"5"_s, u"say b"_s, u"4"_s, u"假"_s}});
    schedule.setRecords({});
    // The second load takes both tasks out as one block, where a tick tells each row separately.
    EXPECT_EQ(removals, (QList<std::pair<int, int>>{{0, 2}}));
}

TEST(TaskScheduleTest, TickCountsDownRunsDueTasksAndRemovesOneTimeOnes)
{
    auto owned = scheduleOf({
        {u"1"_s, u"3"_s, u"say every"_s, u"1"_s, u"假"_s},
        {u"2"_s, u"5"_s, u"开启服务器"_s, u"0"_s, u"真"_s},
        {u"3"_s, u"7"_s, u"say paused"_s, u"[0] 已暂停"_s, u"假"_s},
        {u"4"_s, u"0"_s, u"say short"_s, u"0"_s, u"假"_s},
        {u"5"_s, u"4"_s, u"say last"_s, u"0"_s, u"假"_s},
    });
    TaskSchedule& schedule = *owned;
    QSignalSpy changed(&schedule, &TaskSchedule::changed);
    QSignalSpy counted(&schedule, &TaskSchedule::countdownsChanged);

    // A task runs on the tick that finds its countdown at 0, not on the one that brings it there:
    // "say every" goes from 1 to 0 here and runs on the second tick, which sets it back to 3.
    TaskSchedule::Tick first = schedule.tick();
    EXPECT_EQ(first.due, (QStringList{u"开启服务器"_s, u"say last"_s}));
    EXPECT_TRUE(first.removedOneTime);
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(schedule.count(), 4);
    // The one-time task is gone and the tasks behind it moved up.
    EXPECT_EQ(schedule.at(1).content, u"say paused"_s);
    // Ids follow the rows: the task loaded with id 3 now stands in row 1 and has id 2.
    EXPECT_EQ(schedule.at(1).id, 2);
    EXPECT_EQ(schedule.at(3).id, 4);
    EXPECT_EQ(schedule.at(0).countdown, 0);
    EXPECT_EQ(schedule.at(1).countdown, 0);  // paused: left alone
    EXPECT_EQ(schedule.at(2).countdown, 0);  // period below a second: left alone
    EXPECT_EQ(schedule.at(3).countdown, 4);

    TaskSchedule::Tick second = schedule.tick();
    EXPECT_EQ(second.due, QStringList{u"say every"_s});
    EXPECT_FALSE(second.removedOneTime);
    // One emission over two ticks: the first tick removed a row and was announced by changed
    // instead.
    EXPECT_EQ(counted.count(), 1);
    EXPECT_EQ(schedule.at(0).countdown, 3);
}

TEST(TaskScheduleTest, MenuActionsChangeOnlyWhatTheyMayAndSayWhetherTheyDid)
{
    const QList<TaskRecord> records{
        {u"1"_s, u"10"_s, u"say run"_s, u"4"_s, u"假"_s},
        {u"2"_s, u"10"_s, u"say paused"_s, u"[6] 已暂停"_s, u"假"_s},
        {u"3"_s, u"0"_s, u"say short"_s, u"[2] 已暂停"_s, u"假"_s},
    };
    auto owned = scheduleOf(records);
    TaskSchedule& schedule = *owned;
    // True because of row 2, paused with a period of 0; such a task can be neither resumed nor
    // reset.
    EXPECT_TRUE(schedule.anyPausedWithoutRunnablePeriod());
    EXPECT_FALSE(schedule.resume(2));
    EXPECT_FALSE(schedule.reset(2));
    EXPECT_FALSE(schedule.pause(1));  // already paused
    EXPECT_FALSE(schedule.resume(0)); // running

    EXPECT_TRUE(schedule.resetAll());  // only the running one
    EXPECT_EQ(schedule.at(0).countdown, 10);
    // resetAll passes over paused tasks, while reset on a single row, further down, also restarts
    // a paused one.
    EXPECT_EQ(schedule.at(1).countdown, 6);
    EXPECT_FALSE(schedule.resetAll());

    EXPECT_TRUE(schedule.resumeAll());  // the short one stays paused
    EXPECT_FALSE(schedule.at(1).paused);
    EXPECT_TRUE(schedule.at(2).paused);

    EXPECT_TRUE(schedule.pauseAll());
    EXPECT_TRUE(schedule.reset(1));  // a reset task runs again from its period
    EXPECT_FALSE(schedule.at(1).paused);
    EXPECT_EQ(schedule.at(1).countdown, 10);
    EXPECT_FALSE(schedule.reset(1));

    EXPECT_FALSE(schedule.edit(3, 5, u"x"_s, false));
    // An edit starts the task afresh: it was paused at 2 and now runs from its new period, 5,
    // under the same id.
    EXPECT_TRUE(schedule.edit(2, 5, u"say mended"_s, true));
    EXPECT_EQ(schedule.at(2), (ScheduledTask{3, 5, u"say mended"_s, 5, false, true}));

    EXPECT_TRUE(schedule.remove(0));
    EXPECT_EQ(schedule.at(0).id, 1);
    EXPECT_EQ(schedule.at(1).id, 2);
    // The removal left ids 1 and 2, so the new task takes 3 and starts a full period away from its
    // first run.
    schedule.add(8, u"say new"_s, false);
    EXPECT_EQ(schedule.at(2), (ScheduledTask{3, 8, u"say new"_s, 8, false, false}));
}

TEST(TaskScheduleTest, TaskFileIsLoadedAndSavedByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"task.json"_s);
    // The layout to keep: id and timer are numbers, pause and disposable strings, with no spaces
    // and no line end. Saving is compared on raw bytes, so a change of key order or formatting
    // fails.
    const QByteArray stored =
        R"([{"id":1,"timer":60,"type":"say a","pause":"17","disposable":"假"},)"
        R"({"id":2,"timer":30,"type":"开启服务器","pause":"[25] 已暂停","disposable":"真"}])";
    ASSERT_TRUE(writeFileBytes(path, stored));

    TaskSchedule schedule;
    QSignalSpy changed(&schedule, &TaskSchedule::changed);
    ASSERT_TRUE(schedule.load(path));
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(schedule.count(), 2);
    EXPECT_EQ(schedule.at(1), (ScheduledTask{2, 30, u"开启服务器"_s, 25, true, true}));

    QStringList reports;
    const auto report = [&reports](const QString& text) { reports.append(text); };
    EXPECT_EQ(schedule.save(path, CountdownSaveType::KeepAll, report), QString());
    EXPECT_EQ(fileBytes(path), stored);
    // KeepPaused keeps only the countdowns of paused tasks: "[25] 已暂停" stays, while the running
    // task's 17 is saved as its period, 60.
    EXPECT_EQ(schedule.save(path, CountdownSaveType::KeepPaused, report), QString());
    EXPECT_EQ(fileBytes(path), QByteArray(stored).replace(R"("pause":"17")", R"("pause":"60")"));
    EXPECT_TRUE(reports.isEmpty());
}

TEST(TaskScheduleTest, ADamagedFileLoadsNothingAndIsKeptAsideByTheNextSave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"task.json"_s);
    ASSERT_TRUE(writeFileBytes(path, "[{\"id\":1,"));
    auto owned = scheduleOf({{u"1"_s, u"5"_s, u"say old"_s, u"5"_s, u"假"_s}});
    TaskSchedule& schedule = *owned;
    // The task already in the schedule goes too; a failed load does not bring the old tasks back.
    EXPECT_FALSE(schedule.load(path));
    EXPECT_TRUE(schedule.isEmpty());

    schedule.add(5, u"say a"_s, false);
    QStringList reports;
    EXPECT_EQ(schedule.save(path, CountdownSaveType::KeepAll, [&reports](const QString& t) { reports.append(t); }),
              QString());
    EXPECT_EQ(fileBytes(path + u".damaged"_s), QByteArray("[{\"id\":1,"));
    // The message names the file alone, without its folder.
    EXPECT_EQ(reports, QStringList{TaskFileBackedUpMessage(u"task.json.damaged"_s)});

    // A missing file is no damage: the schedule is simply empty.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(schedule.load(path));
    EXPECT_TRUE(schedule.isEmpty());
}

} // namespace
