// task.json in the three forms it may come in: what the list shows and what
// the close writes back.
#include "app/TaskFile.h"

#include "support/RandomBytes.h"
#include "support/TaskFixture.h"

#include "core/TextEncoding.h"
#include "gui/widgets/StatusBar.h"
#include "runtime/QtPrinters.h"

using namespace Qt::StringLiterals;

namespace {

class TaskFileTextTest : public TaskFixture {};

QByteArray twoTasks(const QString& firstType)
{
    return (uR"([{"id":1,"timer":60,"type":")"_s + firstType
            + uR"(","pause":"[30] 已暂停","disposable":"假"},)"
              uR"({"id":2,"timer":60,"type":"重启服务器","pause":"60","disposable":"假"}])"_s)
        .toUtf8();
}

TEST_F(TaskFileTextTest, EachFormLoadsByItsRuleAndTheCloseKeepsTheTexts)
{
    // One bad byte inside one string costs that byte only.
    QByteArray oneBadByte = twoTasks(u"say 你好@"_s);
    oneBadByte.replace('@', '\xFF');
    const QByteArray gbk = WideToText(QString::fromUtf8(twoTasks(u"say 你好"_s)), kCodePageGbk);
    ASSERT_FALSE(IsValidUtf8(oneBadByte));
    ASSERT_FALSE(IsValidUtf8(gbk));

    struct Case {
        const char* name;
        QByteArray file;
        QString firstType;
    };
    const Case cases[] = {
        {"UTF-8 with one bad byte", oneBadByte, u"say 你好\uFFFD"_s},
        {"GBK", gbk, u"say 你好"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeTaskFile(c.file);
        startOnTaskPage();
        const QList<TaskRecord> expected = {{u"1"_s, u"60"_s, c.firstType, u"[30] 已暂停"_s, u"假"_s},
                                            {u"2"_s, u"60"_s, u"重启服务器"_s, u"60"_s, u"假"_s}};
        EXPECT_EQ(rows(), expected);
        // The paused task is recognised as paused and does not run.
        tick(2);
        EXPECT_EQ(list()->cell(0, 3), u"[30] 已暂停"_s);
        EXPECT_EQ(list()->cell(1, 3), u"58"_s);

        app::UnloadMainWindow();  // the close saves the list
        const QByteArray written = readTaskFile();
        EXPECT_TRUE(IsValidUtf8(written)) << written.toStdString();
        EXPECT_EQ(QString::fromUtf8(written), QString::fromUtf8(twoTasks(c.firstType))) << written.toStdString();
        ResetGlobalObjectsForTest();
    }
}

TEST_F(TaskFileTextTest, RandomBytesAreNoTaskFileAndAreKept)
{
    const QByteArray random = RandomBytes(4096, 99);
    writeTaskFile(random);
    gui::Form& f = startOnTaskPage();
    EXPECT_EQ(list()->rowCount(), 0);
    EXPECT_EQ(f.statusBar(u"状态条_信息"_s)->sectionText(1), kTaskFileDamagedMessage);
    app::UnloadMainWindow();
    EXPECT_EQ(readTaskFile(), random);
}

} // namespace
