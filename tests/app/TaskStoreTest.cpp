// task.json through the real window: what is saved, loaded, kept on close and
// refused when damaged.
#include "app/TaskFile.h"

#include "support/FifoWatchdog.h"
#include "support/NestedJson.h"
#include "support/TaskFixture.h"

#include "forms/WindowDefinitions.h"
#include "gui/EventRegistry.h"
#include "app/TaskHandlers.h"
#include "app/TaskMenu.h"

#include "gui/widgets/StatusBar.h"
#include "runtime/QtPrinters.h"

#include <nlohmann/json.hpp>

#include <QDir>

#include <algorithm>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace {

// Checks the round trip between task.json and the task list of the running window. A test puts the
// file, and where needed the config, in place before the window starts, because the start loads
// them; it then acts through the list, the editor or SaveTasks and compares the bytes on disk.
// UnloadMainWindow is part of the sequence: a close saves a list that has rows and leaves the file
// alone when the list is empty.
class TaskStoreTest : public TaskFixture {};

// One running and one paused task, both with 25 of 60 seconds left, so a stored 25 (time kept) can
// be told from a stored 60 (time reset). Some tests compare the saved file byte for byte, so key
// order and the lack of spaces matter.
const QByteArray kTwoTasks =
    R"([{"id":1,"timer":60,"type":"say a","pause":"25","disposable":"假"},)"
    R"({"id":2,"timer":60,"type":"say b","pause":"[25] 已暂停","disposable":"假"}])";

TEST_F(TaskStoreTest, ListHasTheTaskColumns)
{
    gui::Form& f = start();
    gui::ListView* l = f.list(u"超级列表框_计划任务"_s);
    // The order is the column index other tests pass to cell(): 2 is the content, 3 the countdown,
    // 4 the one-time flag.
    const std::pair<QString, int> columns[] = {
        {u"任务ID"_s, 60}, {u"循环周期(秒)"_s, 100}, {u"任务内容"_s, 480}, {u"倒计时(秒)"_s, 100}, {u"一次性"_s, 60}};
    ASSERT_EQ(l->columnCount(), 5);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(l->headerItem()->text(c), columns[c].first);
        EXPECT_EQ(l->header()->sectionSize(c), columns[c].second) << c;
    }
}

TEST_F(TaskStoreTest, EveryHandlerIsBoundToAnEventTheWindowDefines)
{
    gui::EventRegistry registry;
    InstallScheduledTaskHandlers(registry);
    const gui::WindowDef& def = forms::mainWindowDefinition();
    // Finds the events the window definition lists for a bound unit. The window goes by its own
    // name, a menu item by "parent/caption" and other units by their name; a handler bound under
    // another form of the name is not found.
    auto definedEvents = [&](const QString& unit) -> std::vector<int> {
        if (unit == QString::fromUtf8(def.name))
            return def.events;
        for (const gui::UnitDef& u : def.units) {
            const QString name = u.kind == gui::UnitKind::MenuItem
                                     ? QString::fromUtf8(u.parent) + u"/"_s + QString::fromUtf8(u.caption)
                                     : QString::fromUtf8(u.name);
            if (name == unit)
                return u.events;
        }
        // An unknown unit yields a list with this one number, so the search below fails for a
        // binding with any other number.
        return {{-100}};
    };
    const auto bindings = registry.bindings();
    // The loop below looks only at bindings that exist, so a handler that was never installed
    // would go unnoticed without this count.
    EXPECT_EQ(bindings.size(), 15);  // list, nine menu items, two buttons, kind, timer, window
    for (const auto& [unit, number] : bindings) {
        const std::vector<int> events = definedEvents(unit);
        EXPECT_NE(std::find(events.begin(), events.end(), number), events.end()) << unit.toStdString() << " " << number;
    }
}

TEST_F(TaskStoreTest, LoadFillsTheListAsStoredAndStartsTheTimer)
{
    writeTaskFile(kTwoTasks);
    startOnTaskPage();
    const QList<TaskRecord> expected = {{u"1"_s, u"60"_s, u"say a"_s, u"25"_s, u"假"_s},
                                        {u"2"_s, u"60"_s, u"say b"_s, u"[25] 已暂停"_s, u"假"_s}};
    EXPECT_EQ(rows(), expected);
    expectTimerRunning();
}

TEST_F(TaskStoreTest, NoFileLeavesTheListEmptyAndTheTimerStopped)
{
    startOnTaskPage();
    EXPECT_EQ(list()->rowCount(), 0);
    EXPECT_FALSE(timer()->isRunning());
    // A missing file is the normal state without tasks and must not be told as a damaged one.
    EXPECT_NE(form->statusBar(u"状态条_信息"_s)->sectionText(1), kTaskFileDamagedMessage);
}

TEST_F(TaskStoreTest, SaveTypesDecideTheStoredCountdown)
{
    struct Case {
        const char* setting;
        const char* radio;
        const char* running;  // what the running task (25 of 60 left) stores
        const char* paused;   // and the paused one
        const char* pausedAfterStart;
    };
    // Setting 0 resets running tasks and keeps paused ones: 25 of 60 left is stored as 60, while
    // "[25] 已暂停" stays. Setting 1 keeps both, 2 stores the full period for both and so drops the
    // pause. The unknown value 7 must behave like 0.
    const Case cases[] = {
        {"0", "单选框_计划任务_保留暂停时间", "60", "[25] 已暂停", "[25] 已暂停"},
        {"1", "单选框_计划任务_保留全部时间", "25", "[25] 已暂停", "[25] 已暂停"},
        {"2", "单选框_计划任务_全部重新计时", "60", "60", "60"},
        {"7", "单选框_计划任务_保留暂停时间", "60", "[25] 已暂停", "[25] 已暂停"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        writeConfig("[Window]\r\nFirsttime=false\r\n[Task]\r\nCountdownSaveType=" + QByteArray(c.setting) + "\r\n");
        writeTaskFile(kTwoTasks);
        gui::Form& f = startOnTaskPage();
        EXPECT_TRUE(f.radio(QString::fromUtf8(c.radio))->isChecked());
        SaveTasks();
        const QByteArray expected = R"([{"id":1,"timer":60,"type":"say a","pause":")" + QByteArray(c.running) +
                                    R"(","disposable":"假"},{"id":2,"timer":60,"type":"say b","pause":")" +
                                    QByteArray(c.paused) + R"(","disposable":"假"}])";
        EXPECT_EQ(readTaskFile(), expected);

        // The next start continues from what was stored.
        app::UnloadMainWindow();
        startOnTaskPage();
        ASSERT_EQ(list()->rowCount(), 2);
        EXPECT_EQ(list()->cell(1, 3), QString::fromUtf8(c.pausedAfterStart));
        // Close before the next case writes its file: the close saves a list with rows and would
        // overwrite it.
        app::UnloadMainWindow();
    }
}

TEST_F(TaskStoreTest, TheRadioButtonSelectedAtSaveTimeCounts)
{
    writeTaskFile(kTwoTasks);
    gui::Form& f = startOnTaskPage();
    // The position is given because mouseClick otherwise aims at the centre of the widget.
    QTest::mouseClick(f.radio(u"单选框_计划任务_全部重新计时"_s), Qt::LeftButton, {}, QPoint(6, 12));
    ASSERT_TRUE(f.radio(u"单选框_计划任务_全部重新计时"_s)->isChecked());
    SaveTasks();
    // Under this choice the paused task is stored as a plain 60, so no pause mark may be left
    // anywhere in the file.
    EXPECT_FALSE(readTaskFile().contains("已暂停")) << readTaskFile().toStdString();
}

TEST_F(TaskStoreTest, TextsComeBackExactlyAfterARestart)
{
    // Quotes, backslashes, line breaks and a tab need escaping in JSON, and the third task has no
    // content at all.
    const QList<TaskRecord> tasks = {
        {u"1"_s, u"90000"_s, u"say \"引号\" C:\\server\\ \\\\ end"_s, u"17"_s, u"真"_s},
        {u"2"_s, u"5"_s, u"line1\nline2\r\n\ttab"_s, u"[3] 已暂停"_s, u"假"_s},
        {u"3"_s, u"7"_s, QString(), u"7"_s, u"假"_s},
    };
    // Type 1 is needed for the comparison at the end: under type 0 the running task would come
    // back with 90000 instead of 17.
    writeConfig("[Window]\r\nFirsttime=false\r\n[Task]\r\nCountdownSaveType=1\r\n");
    startOnTaskPage();
    setRows(tasks);
    app::UnloadMainWindow();  // the close saves a list with rows
    // A second parser checks the file, so an escaping mistake that the program's own reader would
    // accept still shows.
    EXPECT_TRUE(nlohmann::json::accept(readTaskFile().toStdString())) << readTaskFile().toStdString();
    startOnTaskPage();
    EXPECT_EQ(rows(), tasks);
}

TEST_F(TaskStoreTest, ClosingWithAnEmptyListKeepsTheLastSave)
{
    // A file the last save left stays when the list is emptied without a save.
    writeTaskFile(kTwoTasks);
    startOnTaskPage();
    schedule().clear();
    app::UnloadMainWindow();
    EXPECT_EQ(readTaskFile(), kTwoTasks);

    // Removing the last task through the menu deletes the file; closing keeps it deleted.
    startOnTaskPage();
    // With one task left the delete still writes the file; only the delete that empties the list
    // removes it.
    chooseTaskMenu(1, u"删除任务"_s);
    ASSERT_TRUE(taskFileExists());
    chooseTaskMenu(0, u"删除任务"_s);
    EXPECT_FALSE(taskFileExists());
    app::UnloadMainWindow();
    EXPECT_FALSE(taskFileExists());
}

TEST_F(TaskStoreTest, DamagedFileIsReportedAndKeptUntilTheListChanges)
{
    const QByteArray damaged[] = {
        "[{\"id\":1,\"timer\":60,",
        "{\"tasks\":[]}",
        "\xff\xfe\x00garbage",
        // a good task beside a value nested a hundred thousand levels deep
        R"([{"id":1,"timer":60,"type":"say a","pause":"25","disposable":"假","note":)" + NestedJsonArrays(100000)
            + "}]",
    };
    // Loading is all or nothing: even the file that holds one good task must give an empty list.
    for (const QByteArray& bytes : damaged) {
        // Cut short because the nested case is far too long for a failure message.
        SCOPED_TRACE(bytes.left(80).toStdString());
        writeTaskFile(bytes);
        gui::Form& f = startOnTaskPage();
        EXPECT_EQ(list()->rowCount(), 0);
        EXPECT_FALSE(timer()->isRunning());
        EXPECT_EQ(f.statusBar(u"状态条_信息"_s)->sectionText(1), kTaskFileDamagedMessage);
        // Ticks over the empty list must not cause a save, which would replace the file before the
        // user has changed anything.
        tick(3);
        app::UnloadMainWindow();
        EXPECT_EQ(readTaskFile(), bytes);
    }

    // The user's first change replaces it.
    startOnTaskPage();
    // The last damaged file is still in place here, so this start loads it again. The new task
    // begins with its countdown at the full period, 30.
    form->edit(u"编辑框_计划任务_秒"_s)->setText(u"30"_s);
    QTest::mouseClick(form->button(u"按钮_添加任务"_s), Qt::LeftButton);
    EXPECT_EQ(readTaskFile(), QByteArray(R"([{"id":1,"timer":30,"type":"开启服务器","pause":"30","disposable":"假"}])"));
}

// A FIFO in task.json's place is never opened (the start would wait for a
// writer): it is told as a file that cannot be loaded, and the first save
// puts it aside as such a file, unopened.
TEST_F(TaskStoreTest, FifoInPlaceOfTheTaskFileIsNeverOpened)
{
    ASSERT_TRUE(MakeFifo(taskFilePath()));
    EXPECT_TRUE(ReturnsPromptly({taskFilePath()}, [this] { startOnTaskPage(); }));
    EXPECT_EQ(list()->rowCount(), 0);
    EXPECT_EQ(form->statusBar(u"状态条_信息"_s)->sectionText(1), kTaskFileDamagedMessage);
    EXPECT_TRUE(IsFifo(taskFilePath()));

    form->edit(u"编辑框_计划任务_秒"_s)->setText(u"30"_s);
    QTest::mouseClick(form->button(u"按钮_添加任务"_s), Qt::LeftButton);
    // Still being a FIFO under the new name shows that it was moved, not read and copied.
    EXPECT_TRUE(IsFifo(taskFilePath() + kDamagedTaskFileSuffix));
    EXPECT_EQ(readTaskFile(), QByteArray(R"([{"id":1,"timer":30,"type":"开启服务器","pause":"30","disposable":"假"}])"));
}

TEST_F(TaskStoreTest, DamagedFileIsKeptAsideBeforeTheFirstSaveReplacesIt)
{
    struct Case {
        QStringList taken;  // backups of earlier damaged files
        QString backup;
    };
    // The backup takes the first free name: no suffix number, then .1, then .2. Earlier backups
    // are never overwritten.
    const Case cases[] = {
        {{}, u"task.json.damaged"_s},
        {{u"task.json.damaged"_s}, u"task.json.damaged.1"_s},
        {{u"task.json.damaged"_s, u"task.json.damaged.1"_s}, u"task.json.damaged.2"_s},
    };
    const QByteArray damaged = "[{\"id\":1,\"timer\":60,";
    const QDir dir(programDir.path());
    // The pattern needs a dot after "json", so task.json itself is not listed or removed.
    const auto backups = [&] { return dir.entryList({u"task.json.*"_s}, QDir::Files, QDir::Name); };
    const auto readFile = [&](const QString& name) {
        QFile f(dir.filePath(name));
        // A file that cannot be opened reads as empty, so a missing backup fails the comparison
        // with the damaged bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.backup.toStdString());
        for (const QString& name : backups())
            QFile::remove(dir.filePath(name));
        for (const QString& name : c.taken) {
            QFile f(dir.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // Each older backup holds its own name, so one that was overwritten or swapped is
            // noticed below.
            f.write("older " + name.toUtf8());
        }
        writeTaskFile(damaged);
        startOnTaskPage();
        form->edit(u"编辑框_计划任务_秒"_s)->setText(u"30"_s);
        QTest::mouseClick(form->button(u"按钮_添加任务"_s), Qt::LeftButton);

        EXPECT_EQ(readFile(c.backup), damaged);
        for (const QString& name : c.taken)
            EXPECT_EQ(readFile(name), "older " + name.toUtf8());
        // Told after the load's own warning, once that has been read.
        passStatusHold();
        EXPECT_EQ(form->statusBar(u"状态条_信息"_s)->sectionText(1), u"无法载入的 task.json 已备份为 "_s + c.backup);
        EXPECT_EQ(readTaskFile(), QByteArray(R"([{"id":1,"timer":30,"type":"开启服务器","pause":"30","disposable":"假"}])"));
        // Only the damaged file is kept: later saves replace the file as usual.
        chooseTaskMenu(0, u"删除任务"_s);
        EXPECT_FALSE(taskFileExists());
        // The add and the delete were two changes, yet just one backup was added to those already
        // there.
        EXPECT_EQ(backups().size(), c.taken.size() + 1);
        app::UnloadMainWindow();
    }

    // A save of an empty list would delete the file: it is kept all the same.
    for (const QString& name : backups())
        QFile::remove(dir.filePath(name));
    writeTaskFile(damaged);
    startOnTaskPage();
    answer = gui::MsgResult::Yes;
    // Called directly because the menu cannot open on a list without rows.
    DeleteAllTasks();
    EXPECT_FALSE(taskFileExists());
    EXPECT_EQ(readFile(u"task.json.damaged"_s), damaged);
}

TEST_F(TaskStoreTest, AFailedSaveIsReported)
{
    startOnTaskPage();
    // The program folder turns out to be a file: nothing can be written in it.
    QFile blocker(programDir.filePath(u"blocker"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Switched only after the start, so the load works and just the saving fails.
    testing::setProgramFolder(blocker.fileName());
    form->edit(u"编辑框_计划任务_秒"_s)->setText(u"30"_s);
    QTest::mouseClick(form->button(u"按钮_添加任务"_s), Qt::LeftButton);
    // The task stays in the list although it could not be written, which lets the later save store
    // it.
    EXPECT_EQ(list()->rowCount(), 1);
    const QString shown = form->statusBar(u"状态条_信息"_s)->sectionText(1);
    EXPECT_TRUE(shown.startsWith(kTaskSaveFailedMessage)) << shown.toStdString();
    EXPECT_GT(shown.size(), kTaskSaveFailedMessage.size()) << "the reason is given";
    EXPECT_EQ(SaveTasks(), shown);

    testing::setProgramFolder(programDir.path());
    // Cleared so that the check after the next save proves a successful save writes no message.
    form->statusBar(u"状态条_信息"_s)->setSectionText(1, QString());
    EXPECT_EQ(SaveTasks(), QString());
    EXPECT_TRUE(form->statusBar(u"状态条_信息"_s)->sectionText(1).isEmpty());
    EXPECT_TRUE(taskFileExists());
}

TEST_F(TaskStoreTest, GbkFileOfTheOlderProgramLoads)
{
    // GB18030 extends GBK and gives these characters the same bytes. They are not valid UTF-8, so
    // the load has to pick the other encoding.
    QStringEncoder gbk("GB18030");
    writeTaskFile(gbk.encode(uR"([{"id":1,"timer":60,"type":"say 你好","pause":"[5] 已暂停","disposable":"真"}])"_s));
    startOnTaskPage();
    ASSERT_EQ(list()->rowCount(), 1);
    EXPECT_EQ(list()->cell(0, 2), u"say 你好"_s);
    EXPECT_EQ(list()->cell(0, 3), u"[5] 已暂停"_s);
    EXPECT_EQ(list()->cell(0, 4), u"真"_s);
}

TEST_F(TaskStoreTest, SaveLeavesNoTemporaryFileBehind)
{
    startOnTaskPage();
    // A row is needed, as saving an empty list deletes the file.
    setRows({{u"1"_s, u"5"_s, u"say a"_s, u"5"_s, u"假"_s}});
    SaveTasks();
    // The first save creates the file and the second replaces it; neither may leave anything
    // extra.
    SaveTasks();
    const QStringList files = QDir(programDir.path()).entryList(QDir::Files);
    EXPECT_TRUE(files.contains(u"task.json"_s));
    for (const QString& name : files)
        EXPECT_TRUE(name == u"task.json"_s || name == u"config.ini"_s) << name.toStdString();
}

} // namespace

namespace {

TEST_F(TaskStoreTest, ZeroSecondTaskFromTheWindowsProgramLoadsPaused)
{
    writeTaskFile("[{\"id\":1,\"timer\":0,\"type\":\"say a\",\"pause\":\"0\",\"disposable\":\"假\"},"
                  "{\"id\":2,\"timer\":60,\"type\":\"say b\",\"pause\":\"60\",\"disposable\":\"假\"}]");
    startOnTaskPage();
    ASSERT_EQ(list()->rowCount(), 2);
    EXPECT_EQ(list()->cell(0, 3), u"[0] 已暂停"_s);
    // A running task with period 0 would be due on every tick. Three ticks leave it paused at 0
    // while its neighbour counts from 60 to 57.
    tick(3);
    EXPECT_EQ(list()->cell(0, 3), u"[0] 已暂停"_s);
    EXPECT_EQ(list()->cell(1, 3), u"57"_s);
}

} // namespace
