// The pure rules of the scheduled tasks: markers, countdown steps, periods,
// the saved countdown and the task.json text.
#include "runtime/TaskRules.h"
#include "runtime/TaskRecord.h"
#include "runtime/TaskStore.h"

#include "runtime/QtPrinters.h"
#include "support/NestedJson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

TEST(TaskRulesTest, TextBetweenMarkers)
{
    struct Case {
        QString text, left, right;
        int start;
        bool ignoreCase;
        QString expected;
    };
    const Case cases[] = {
        {u"[25] 已暂停"_s, u"["_s, u"] 已暂停"_s, 0, false, u"25"_s},
        {u"[] 已暂停"_s, u"["_s, u"] 已暂停"_s, 0, false, u""_s},
        {u"25"_s, u"["_s, u"] 已暂停"_s, 0, false, u""_s},            // no left marker
        {u"[25"_s, u"["_s, u"] 已暂停"_s, 0, false, u""_s},           // no right marker
        {u"[1] x [2] 已暂停"_s, u"["_s, u"] 已暂停"_s, 0, false, u"1] x [2"_s},
        {u"[1] x [2] 已暂停"_s, u"["_s, u"] 已暂停"_s, 1, false, u"2"_s},
        {u"<A>v</a>"_s, u"<a>"_s, u"</a>"_s, 0, false, u""_s},
        {u"<A>v</a>"_s, u"<a>"_s, u"</a>"_s, 0, true, u"v"_s},
        // The right marker is looked for after the left one, not inside it.
        {u"ab"_s, u"ab"_s, u"b"_s, 0, false, u""_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextBetweenMarkers(c.text, c.left, c.right, c.start, c.ignoreCase), c.expected) << c.text.toStdString();
}

TEST(TaskRulesTest, PausedFormWrapsAndUnwraps)
{
    EXPECT_EQ(PausedCountdown(u"25"_s), u"[25] 已暂停"_s);
    EXPECT_TRUE(IsPausedCountdown(PausedCountdown(u"25"_s)));
    EXPECT_EQ(ResumedCountdown(PausedCountdown(u"25"_s)), u"25"_s);
    EXPECT_FALSE(IsPausedCountdown(u"25"_s));
    EXPECT_EQ(ResumedCountdown(u"25"_s), QString());
}

TEST(TaskRulesTest, CountdownStepsCompareAsText)
{
    struct Case {
        QString countdown;
        CountdownStep step;
        QString next;
    };
    const Case cases[] = {
        {u"59"_s, CountdownStep::CountedDown, u"58"_s},
        {u"1"_s, CountdownStep::CountedDown, u"0"_s},
        {u"05"_s, CountdownStep::CountedDown, u"4"_s},    // above "0" as text
        {u"abc"_s, CountdownStep::CountedDown, u"-1"_s},  // above "0", no number
        {u"0x"_s, CountdownStep::CountedDown, u"-1"_s},
        {u"0"_s, CountdownStep::Due, u"60"_s},
        {u""_s, CountdownStep::Repaired, u"60"_s},
        {u"-1"_s, CountdownStep::Repaired, u"60"_s},
        {u" 5"_s, CountdownStep::Repaired, u"60"_s},      // a space sorts below "0"
        {u"[25] 已暂停"_s, CountdownStep::Paused, u"[25] 已暂停"_s},
        {u"[0] 已暂停"_s, CountdownStep::Paused, u"[0] 已暂停"_s},
    };
    for (const Case& c : cases) {
        const CountdownAdvance a = AdvanceCountdown(c.countdown, u"60"_s);
        EXPECT_EQ(int(a.step), int(c.step)) << c.countdown.toStdString();
        EXPECT_EQ(a.countdown, c.next) << c.countdown.toStdString();
    }
}

TEST(TaskRulesTest, PeriodFromFieldsAndBack)
{
    struct Case {
        QString h, m, s;
        qint64 period;
    };
    const Case cases[] = {
        {u"0"_s, u"0"_s, u"0"_s, 0},  {u"00"_s, u"0"_s, u"0"_s, 0}, {u""_s, u""_s, u""_s, 0},
        {u"a"_s, u"b"_s, u"c"_s, 0},  {u"0"_s, u"0"_s, u"60"_s, 60}, {u"1"_s, u"1"_s, u"1"_s, 3661},
        {u"25"_s, u"0"_s, u"0"_s, 90000}, {u"0"_s, u"-1"_s, u"30"_s, -30}, {u"060"_s, u""_s, u"x"_s, 216000},
        // The largest hours a field can hold still give an exact period.
        {u"2147483647"_s, u"0"_s, u"0"_s, 2147483647LL * 3600},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PeriodSeconds(c.h, c.m, c.s), c.period) << c.h.toStdString() << ":" << c.m.toStdString() << ":"
                                                           << c.s.toStdString();

    // The editor shows every hour of a long period, so the period survives a round trip.
    for (qint64 period : {1LL, 59LL, 60LL, 3599LL, 3661LL, 86399LL, 86400LL, 90000LL, 1000000LL}) {
        const PeriodFields f = SplitPeriod(period);
        EXPECT_GE(f.minutes, 0);
        EXPECT_LT(f.minutes, 60);
        EXPECT_LT(f.seconds, 60);
        EXPECT_EQ(PeriodSeconds(QString::number(f.hours), QString::number(f.minutes), QString::number(f.seconds)), period);
    }
    EXPECT_EQ(SplitPeriod(90000).hours, 25);
}

TEST(TaskRulesTest, ContentAndKind)
{
    const QString kinds[] = {u"开启服务器"_s, u"关闭服务器"_s, u"重启服务器"_s};
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_EQ(TaskContentOf(kind, u"ignored"_s), kinds[kind]);
        EXPECT_EQ(TaskKindOf(kinds[kind]), kind);
    }
    EXPECT_EQ(TaskContentOf(3, u"say hi"_s), u"say hi"_s);
    EXPECT_EQ(TaskKindOf(u"say hi"_s), 3);
    EXPECT_EQ(TaskKindOf(QString()), 3);
}

TEST(TaskRulesTest, SavedCountdownPerSaveType)
{
    const TaskRecord running{u"1"_s, u"60"_s, u"say a"_s, u"25"_s, u"假"_s};
    const TaskRecord paused{u"2"_s, u"60"_s, u"say b"_s, u"[25] 已暂停"_s, u"假"_s};
    struct Case {
        CountdownSaveType type;
        QString running, paused;
    };
    const Case cases[] = {
        {CountdownSaveType::KeepPaused, u"60"_s, u"[25] 已暂停"_s},
        {CountdownSaveType::KeepAll, u"25"_s, u"[25] 已暂停"_s},
        {CountdownSaveType::ResetAll, u"60"_s, u"60"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SavedCountdown(running, c.type), c.running) << int(c.type);
        EXPECT_EQ(SavedCountdown(paused, c.type), c.paused) << int(c.type);
    }
}

TEST(TaskRulesTest, TaskFileTextIsCompactOrderedJson)
{
    const QList<TaskRecord> tasks = {
        {u"1"_s, u"60"_s, u"开启服务器"_s, u"25"_s, u"假"_s},
        {u"2"_s, u"3600"_s, u"say \"hi\" C:\\server\\x\nnext"_s, u"[10] 已暂停"_s, u"真"_s},
    };
    const QString text = TasksToJson(tasks, CountdownSaveType::KeepAll);
    EXPECT_EQ(text, uR"([{"id":1,"timer":60,"type":"开启服务器","pause":"25","disposable":"假"},)"
                    uR"({"id":2,"timer":3600,"type":"say \"hi\" C:\\server\\x\nnext","pause":"[10] 已暂停","disposable":"真"}])"_s);
    EXPECT_TRUE(nlohmann::json::accept(text.toStdString()));
    EXPECT_EQ(TasksFromJson(text), tasks);
}

TEST(TaskRulesTest, TaskFileTextsThatAreNoTaskList)
{
    const char* damaged[] = {
        "",
        "[{\"id\":1,",
        "{\"id\":1,\"timer\":60,\"type\":\"a\",\"pause\":\"60\",\"disposable\":\"假\"}",
        "[1]",
        "[null]",
        "[{\"timer\":60,\"type\":\"a\",\"pause\":\"60\",\"disposable\":\"假\"}]",
        "[{\"id\":1,\"type\":\"a\",\"pause\":\"60\",\"disposable\":\"假\"}]",
        "[{\"id\":1,\"timer\":1.5,\"type\":\"a\",\"pause\":\"60\",\"disposable\":\"假\"}]",
        "[{\"id\":1,\"timer\":\"60\",\"type\":\"a\",\"pause\":\"60\",\"disposable\":\"假\"}]",
        "[{\"id\":1,\"timer\":60,\"type\":5,\"pause\":\"60\",\"disposable\":\"假\"}]",
        "[{\"id\":1,\"timer\":60,\"type\":\"a\",\"pause\":\"60\"}]",
        // One good task does not save a list with a bad one.
        "[{\"id\":1,\"timer\":60,\"type\":\"a\",\"pause\":\"60\",\"disposable\":\"假\"},{}]",
        "alert(1)",
    };
    for (const char* text : damaged)
        EXPECT_FALSE(TasksFromJson(QString::fromUtf8(text)).has_value()) << text;
    // Nested far deeper than any task file, inside a task or around the list.
    const QByteArray deep = NestedJsonArrays(100000);
    EXPECT_FALSE(TasksFromJson(QString::fromUtf8(R"([{"id":1,"timer":60,"type":"a","pause":"60","disposable":"假","x":)"
                                                 + deep + "}]"))
                     .has_value());
    EXPECT_FALSE(TasksFromJson(QString::fromLatin1(NestedJsonArrays(100000, "{}"))).has_value());

    ASSERT_TRUE(TasksFromJson(u"[]"_s).has_value());
    EXPECT_TRUE(TasksFromJson(u"[]"_s)->isEmpty());

    // A 0-second task is a task: it loads, paused, so it can never fire every second.
    const auto zero = TasksFromJson(u"[{\"id\":1,\"timer\":0,\"type\":\"a\",\"pause\":\"60\",\"disposable\":\"假\"}]"_s);
    ASSERT_TRUE(zero.has_value());
    ASSERT_EQ(zero->size(), 1);
    EXPECT_EQ(zero->first().countdown, u"[60] 已暂停"_s);
}

TEST(TaskRulesTest, TasksWithAPeriodBelowOneSecondLoadPausedWithTheRest)
{
    // The older editor let 0 and negative periods through; the period is kept
    // as it was written, the task paused (unless it already was).
    const auto tasks = TasksFromJson(
        u"[{\"id\":1,\"timer\":-5,\"type\":\"a\",\"pause\":\"-5\",\"disposable\":\"假\"},"
        u"{\"id\":2,\"timer\":0,\"type\":\"b\",\"pause\":\"[4] 已暂停\",\"disposable\":\"真\"},"
        u"{\"id\":3,\"timer\":-9007199254740992,\"type\":\"c\",\"pause\":\"\",\"disposable\":\"假\"},"
        u"{\"id\":4,\"timer\":60,\"type\":\"d\",\"pause\":\"25\",\"disposable\":\"假\"}]"_s);
    ASSERT_TRUE(tasks.has_value());
    const QList<TaskRecord> expected = {{u"1"_s, u"-5"_s, u"a"_s, u"[-5] 已暂停"_s, u"假"_s},
                                        {u"2"_s, u"0"_s, u"b"_s, u"[4] 已暂停"_s, u"真"_s},
                                        {u"3"_s, u"-9007199254740992"_s, u"c"_s, u"[] 已暂停"_s, u"假"_s},
                                        {u"4"_s, u"60"_s, u"d"_s, u"25"_s, u"假"_s}};
    EXPECT_EQ(*tasks, expected);
    // Beyond the exact range a timer is no whole number any more.
    EXPECT_FALSE(TasksFromJson(u"[{\"id\":1,\"timer\":-1e300,\"type\":\"a\",\"pause\":\"1\",\"disposable\":\"假\"}]"_s));
}

TEST(TaskRulesTest, OnlyAPeriodOfOneSecondOrMoreRuns)
{
    const std::pair<QString, bool> periods[] = {
        {u"1"_s, true}, {u"60"_s, true}, {u"0"_s, false}, {u"-5"_s, false}, {u""_s, false}, {u"abc"_s, false},
    };
    for (const auto& [period, runnable] : periods) {
        SCOPED_TRACE(period.toStdString());
        EXPECT_EQ(HasRunnablePeriod(period), runnable);
        // The timer leaves a task with a shorter period alone, whatever its countdown.
        for (const QString& countdown : {u"0"_s, u"3"_s, u""_s}) {
            const CountdownAdvance a = AdvanceCountdown(countdown, period);
            EXPECT_EQ(a.step == CountdownStep::Paused, !runnable) << countdown.toStdString();
            if (!runnable) {
                EXPECT_EQ(a.countdown, countdown);
            }
        }
    }
}

TEST(TaskRulesTest, OlderFilesWithSingleBackslashesLoad)
{
    // Written by hand or by the older program: "\s" is no JSON escape, a
    // script reads it as the letter; "\\" and "\"" keep their JSON meaning.
    const QString text = uR"([{"id":1,"timer":60,"type":"say C:\server \"q\" \\x","pause":"[5] 已暂停","disposable":"假"}])"_s;
    const auto tasks = TasksFromJson(text);
    ASSERT_TRUE(tasks.has_value());
    ASSERT_EQ(tasks->size(), 1);
    EXPECT_EQ(tasks->first().content, uR"(say C:server "q" \x)"_s);
    EXPECT_EQ(tasks->first().countdown, u"[5] 已暂停"_s);
    EXPECT_EQ(tasks->first().period, u"60"_s);
    EXPECT_EQ(tasks->first().id, u"1"_s);
}

} // namespace
