// task.json read and written by the rules alone: what lands on disk and every
// text reported, in order, without a window.
#include "runtime/TaskStore.h"

#include "runtime/QtPrinters.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Cut off in the middle of an object, so it does not parse and reading it gives no value.
const QByteArray kDamaged = "[{\"id\":1,\"timer\":60,";
const QByteArray kStored = R"([{"id":1,"timer":60,"type":"say a","pause":"60","disposable":"假"}])";
// What kTasks looks like on disk: id and timer are written as numbers although the record holds
// them as text, and the countdown stays a string.
const QByteArray kWritten = R"([{"id":1,"timer":30,"type":"开启服务器","pause":"30","disposable":"真"}])";
const QList<TaskRecord> kTasks{{u"1"_s, u"30"_s, u"开启服务器"_s, u"30"_s, u"真"_s}};

// Each row writes twice. The first write shows what becomes of the file already there, and the
// second that the damage is dealt with once and not reported again.
TEST(TaskFileTest, WritesReplaceTheFileAndKeepOnlyAnUnreadableOneAside)
{
    struct Case {
        const char* name;
        QByteArray before;  // empty: no file
        QList<TaskRecord> tasks;
        bool readable;
        QByteArray after;   // "<missing>": no file
        QByteArray backup;  // "<missing>": none kept
        QStringList reports;
    };
    // The reports carry the bare name of the backup, without the folder, so one expected text fits
    // the temporary folder of each row.
    const QString backedUp = TaskFileBackedUpMessage(u"task.json.damaged"_s);
    const Case cases[] = {
        {"no file yet", {}, kTasks, false, kWritten, "<missing>", {}},
        {"a good file is replaced", kStored, kTasks, true, kWritten, "<missing>", {}},
        {"a good file is deleted by no tasks", kStored, {}, true, "<missing>", "<missing>", {}},
        {"a damaged file is kept aside first", kDamaged, kTasks, false, kWritten, kDamaged, {backedUp}},
        {"a damaged file is kept even by no tasks", kDamaged, {}, false, "<missing>", kDamaged, {backedUp}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(kTaskFileName);
        // Takes no path, so what it clears outlives a single row. It runs before the read, or
        // damage found by an earlier row could affect this one.
        ForgetDamagedTaskFile();
        if (!c.before.isEmpty()) {
            ASSERT_TRUE(writeFileBytes(path, c.before));
            EXPECT_EQ(ReadTaskFile(path).has_value(), c.readable);
        }
        QStringList reports;
        // An empty result means success, also when a backup was made: that is told through the
        // callback alone.
        EXPECT_EQ(WriteTaskFile(path, c.tasks, CountdownSaveType::KeepPaused,
                                [&](const QString& text) { reports.append(text); }),
                  QString());
        EXPECT_EQ(fileBytes(path), c.after);
        EXPECT_EQ(fileBytes(path + kDamagedTaskFileSuffix), c.backup);
        EXPECT_EQ(reports, c.reports);
        // Only the file that could not be read is kept: the next write replaces.
        reports.clear();
        // Writes kTasks whatever the row wrote before, so in the rows without tasks this also
        // creates the file anew.
        EXPECT_EQ(WriteTaskFile(path, kTasks, CountdownSaveType::KeepPaused,
                                [&](const QString& text) { reports.append(text); }),
                  QString());
        EXPECT_EQ(fileBytes(path), kWritten);
        EXPECT_EQ(reports, QStringList());
    }
}

TEST(TaskFileTest, AStrayByteCostsAUtf8FileOneCharacter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(kTaskFileName);
    // 0xB0 cannot start a character in UTF-8. It sits in an ordinary literal because a raw string
    // would keep the escape as four characters.
    ASSERT_TRUE(writeFileBytes(path,
                               R"([{"id":1,"timer":60,"type":"say )"
                               "\xB0"
                               R"(x 你好世界","pause":"60","disposable":"假"}])"));
    const std::optional<QList<TaskRecord>> tasks = ReadTaskFile(path);
    ASSERT_TRUE(tasks.has_value());
    // The single byte turns into U+FFFD, while the Chinese text after it is still decoded as
    // UTF-8.
    EXPECT_EQ(*tasks, (QList<TaskRecord>{{u"1"_s, u"60"_s, u"say \uFFFDx 你好世界"_s, u"60"_s, u"假"_s}}));
}

TEST(TaskFileTest, AFailedWriteIsReportedAfterTheBackup)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(kTaskFileName);
    ASSERT_TRUE(writeFileBytes(path, kDamaged));
    ASSERT_FALSE(ReadTaskFile(path));
    // The damaged file goes aside; in its place stands a folder nothing can replace.
    QStringList reports;
    // The callback runs in the middle of WriteTaskFile. The first report comes when the damaged
    // file has been moved and the new one is not yet in place, so a folder can take the name
    // task.json. The folder inside it keeps it from being empty, and a file cannot replace it.
    const auto report = [&](const QString& text) {
        reports.append(text);
        if (reports.size() == 1)
            QDir(dir.path()).mkpath(kTaskFileName + u"/inside"_s);
    };
    const QString why = WriteTaskFile(path, kTasks, CountdownSaveType::KeepPaused, report);
    ASSERT_EQ(reports.size(), 2);
    // The failure is told twice with the same text, as the last report and as the return value.
    EXPECT_EQ(why, reports[1]);
    EXPECT_EQ(reports[0], TaskFileBackedUpMessage(u"task.json.damaged"_s));
    EXPECT_TRUE(reports[1].startsWith(kTaskSaveFailedMessage)) << reports[1].toStdString();
    // The message starts with the fixed text, so a greater length shows that something follows it.
    EXPECT_GT(reports[1].size(), kTaskSaveFailedMessage.size()) << "the reason is given";
    // The damaged content survives in the backup even though the write after it failed.
    EXPECT_EQ(fileBytes(path + kDamagedTaskFileSuffix), kDamaged);
}

} // namespace
