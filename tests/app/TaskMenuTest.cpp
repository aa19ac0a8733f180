// The task list's pop-up menu through real right clicks.
#include "app/TaskMenu.h"
#include "app/TaskFile.h"

#include "support/TaskFixture.h"

#include "gui/TrayIcon.h"
#include "gui/widgets/FormWindow.h"
#include "gui/widgets/StatusBar.h"
#include "runtime/QtPrinters.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

class TaskMenuTest : public TaskFixture {
protected:
    // Three tasks: running, paused, and a running one-time task.
    void startWithTasks()
    {
        writeTaskFile(R"([{"id":1,"timer":60,"type":"say a","pause":"25","disposable":"假"},)"
                      R"({"id":2,"timer":90,"type":"say b","pause":"[10] 已暂停","disposable":"假"},)"
                      R"({"id":3,"timer":30,"type":"say c","pause":"7","disposable":"真"}])");
        writeConfig("[Window]\r\nFirsttime=false\r\n[Task]\r\nCountdownSaveType=1\r\n");
        startOnTaskPage();
        timer()->setPeriod(0);
    }
    QAction* item(const char* caption) const { return form->menuItem(u"计划任务管理"_s, QString::fromUtf8(caption)); }
    // The file holds what the list shows.
    void expectSaved()
    {
        const auto saved = TasksFromJson(QString::fromUtf8(readTaskFile()));
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(*saved, rows());
    }

    // Four tasks, the second a one-time restart that is due: the next tick
    // runs it (the offline server refuses it with a balloon) and removes it.
    void startWithADueOneTimeTask()
    {
        writeTaskFile(R"([{"id":1,"timer":60,"type":"say a","pause":"25","disposable":"假"},)"
                      R"({"id":2,"timer":30,"type":"重启服务器","pause":"0","disposable":"真"},)"
                      R"({"id":3,"timer":90,"type":"say b","pause":"[10] 已暂停","disposable":"假"},)"
                      R"({"id":4,"timer":30,"type":"say c","pause":"7","disposable":"假"}])");
        writeConfig("[Window]\r\nFirsttime=false\r\n[Task]\r\nCountdownSaveType=1\r\n");
        startOnTaskPage();
        timer()->setPeriod(0);
    }
    int restartRuns() const
    {
        int n = 0;
        for (const auto& b : Globals()->trayIcon->balloons())
            n += b.text == u"服务器不在运行或未完全开启,无法进行重启"_s;
        return n;
    }
};

TEST_F(TaskMenuTest, RightClickOffersResumeOrPauseForTheRow)
{
    startWithTasks();
    chooseTaskMenu(0, QString());
    EXPECT_EQ(menus, QStringList{u"计划任务管理"_s});
    EXPECT_TRUE(item("暂停此任务")->isEnabled());
    EXPECT_FALSE(item("继续此任务")->isEnabled());

    chooseTaskMenu(1, QString());
    EXPECT_FALSE(item("暂停此任务")->isEnabled());
    EXPECT_TRUE(item("继续此任务")->isEnabled());

    // A click below the rows selects nothing: no menu.
    menus.clear();
    QTest::mouseClick(list()->viewport(), Qt::RightButton, {}, QPoint(20, list()->viewport()->height() - 5));
    EXPECT_EQ(list()->selectedRow(), -1);
    EXPECT_TRUE(menus.isEmpty());
}

TEST_F(TaskMenuTest, RowActionsChangeTheCountdownAndSave)
{
    struct Case {
        int row;
        const char* item;
        QStringList countdowns;
    };
    const Case cases[] = {
        {0, "暂停此任务", {u"[25] 已暂停"_s, u"[10] 已暂停"_s, u"7"_s}},
        {1, "继续此任务", {u"25"_s, u"10"_s, u"7"_s}},
        {1, "重置时间", {u"25"_s, u"90"_s, u"7"_s}},  // a paused task runs again
        {2, "重置时间", {u"25"_s, u"[10] 已暂停"_s, u"30"_s}},
        {-1, "继续全部任务", {u"25"_s, u"10"_s, u"7"_s}},  // running tasks keep their time
        {-1, "暂停全部任务", {u"[25] 已暂停"_s, u"[10] 已暂停"_s, u"[7] 已暂停"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        startWithTasks();
        chooseTaskMenu(c.row < 0 ? 0 : c.row, QString::fromUtf8(c.item));
        EXPECT_EQ(column(3), c.countdowns);
        EXPECT_TRUE(messages.isEmpty());
        expectTimerRunning();
        expectSaved();
        app::UnloadMainWindow();
    }
}

TEST_F(TaskMenuTest, DeleteRenumbersTheTasksBehind)
{
    startWithTasks();
    chooseTaskMenu(1, u"删除任务"_s);
    EXPECT_EQ(column(0), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(column(2), (QStringList{u"say a"_s, u"say c"_s}));
    EXPECT_TRUE(messages.isEmpty());
    expectTimerRunning();
    expectSaved();
}

TEST_F(TaskMenuTest, ResetAllAsksAndLeavesPausedTasks)
{
    for (gui::MsgResult reply : {gui::MsgResult::No, gui::MsgResult::Yes}) {
        startWithTasks();
        const QByteArray before = readTaskFile();
        answer = reply;
        messages.clear();
        chooseTaskMenu(2, u"重置全部任务时间"_s);
        ASSERT_EQ(messages.size(), 1);
        const gui::MessageRequest& m = messages.first();
        EXPECT_EQ(m.text, u"注意! 重置全部时间将 不 包 括 已 暂 停 的任务\r\n如果你想重置已暂停的任务请先将其取消暂停\r\n"
                          u"是否重置全部运行中的任务倒计时?"_s);
        EXPECT_EQ(m.title, u"危险操作"_s);
        EXPECT_EQ(m.buttons, gui::MsgButtons::YesNo);
        EXPECT_EQ(m.icon, gui::MsgIcon::Warning);
        EXPECT_EQ(m.owner, form->window());
        if (reply == gui::MsgResult::Yes) {
            EXPECT_EQ(column(3), (QStringList{u"60"_s, u"[10] 已暂停"_s, u"30"_s}));
            expectTimerRunning();
            expectSaved();
        } else {
            EXPECT_EQ(column(3), (QStringList{u"25"_s, u"[10] 已暂停"_s, u"7"_s}));
            EXPECT_EQ(readTaskFile(), before);
        }
        app::UnloadMainWindow();
    }
}

TEST_F(TaskMenuTest, DeleteAllAsksWithTheCountAndDeletesTheFile)
{
    startWithTasks();
    answer = gui::MsgResult::No;
    chooseTaskMenu(0, u"删除全部任务"_s);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().text, u"目前已有[3]个任务存在,确定删除全部任务?"_s);
    EXPECT_EQ(messages.first().title, u"危险操作"_s);
    EXPECT_EQ(messages.first().buttons, gui::MsgButtons::YesNo);
    EXPECT_EQ(messages.first().icon, gui::MsgIcon::Warning);
    EXPECT_EQ(list()->rowCount(), 3);
    EXPECT_TRUE(taskFileExists());

    answer = gui::MsgResult::Yes;
    chooseTaskMenu(0, u"删除全部任务"_s);
    EXPECT_EQ(list()->rowCount(), 0);
    EXPECT_FALSE(taskFileExists());

    // An empty list still asks, with the count 0 (the menu cannot open on an
    // empty list, so the routine is called as its menu item would).
    messages.clear();
    DeleteAllTasks();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().text, u"目前已有[0]个任务存在,确定删除全部任务?"_s);
}

TEST_F(TaskMenuTest, TasksWithoutARunnablePeriodStayPausedUntilTheirPeriodIsMended)
{
    // Periods the older editor let through: the task would run on every tick.
    for (const QByteArray& period : {QByteArray("0"), QByteArray("-5")}) {
        SCOPED_TRACE(period.toStdString());
        const QByteArray file = R"([{"id":1,"timer":)" + period + R"(,"type":"say held","pause":")" + period +
                                R"(","disposable":"假"},)"
                                R"({"id":2,"timer":90,"type":"say b","pause":"[10] 已暂停","disposable":"假"},)"
                                R"({"id":3,"timer":30,"type":"say c","pause":"7","disposable":"假"}])";
        writeTaskFile(file);
        writeConfig("[Window]\r\nFirsttime=false\r\n[Task]\r\nCountdownSaveType=1\r\n");
        startOnTaskPage();
        timer()->setPeriod(0);
        const QString held = u"["_s + QString::fromLatin1(period) + u"] 已暂停"_s;

        // It loads paused with the rest of the file, its period marked and the reason on the row.
        ASSERT_EQ(column(3), (QStringList{held, u"[10] 已暂停"_s, u"7"_s}));
        const QTreeWidgetItem* row = list()->topLevelItem(0);
        EXPECT_EQ(row->foreground(kTaskPeriodColumn).color(), QColor(255, 0, 0));
        for (int c = 0; c < list()->columnCount(); ++c)
            EXPECT_EQ(row->toolTip(c), kShortPeriodMark) << c;
        EXPECT_FALSE(list()->topLevelItem(1)->data(kTaskPeriodColumn, Qt::ForegroundRole).isValid());
        EXPECT_TRUE(list()->topLevelItem(1)->toolTip(kTaskPeriodColumn).isEmpty());

        // The menu offers neither resume nor reset for it; the file stays as it is.
        for (const char* caption : {"继续此任务", "重置时间", "暂停此任务"}) {
            chooseTaskMenu(0, QString::fromUtf8(caption));
            EXPECT_FALSE(item(caption)->isEnabled()) << caption;
        }
        EXPECT_EQ(list()->cell(0, 3), held);
        EXPECT_EQ(readTaskFile(), file);
        // Another row gets both back.
        chooseTaskMenu(1, QString());
        EXPECT_TRUE(item("继续此任务")->isEnabled());
        EXPECT_TRUE(item("重置时间")->isEnabled());
        // The routines themselves refuse it too, and say why.
        list()->selectRow(0);
        ResumeTask();
        ResetTaskCountdown();
        EXPECT_EQ(list()->cell(0, 3), held);
        EXPECT_EQ(form->statusBar(u"状态条_信息"_s)->sectionText(1), kShortPeriodRefused);
        EXPECT_EQ(readTaskFile(), file);

        // Resuming all resumes the others and tells why this one stays paused.
        form->statusBar(u"状态条_信息"_s)->setSectionText(1, QString());
        chooseTaskMenu(0, u"继续全部任务"_s);
        EXPECT_EQ(column(3), (QStringList{held, u"10"_s, u"7"_s}));
        EXPECT_EQ(form->statusBar(u"状态条_信息"_s)->sectionText(1), kShortPeriodRefused);
        expectSaved();
        answer = gui::MsgResult::Yes;
        chooseTaskMenu(0, u"重置全部任务时间"_s);
        EXPECT_EQ(column(3), (QStringList{held, u"90"_s, u"30"_s}));
        tick(5);
        EXPECT_EQ(column(3), (QStringList{held, u"85"_s, u"25"_s}));

        // A period of one second or more, through the editor, makes it a task like any other.
        chooseTaskMenu(0, u"修改任务"_s);
        form->edit(u"编辑框_计划任务_秒"_s)->setText(u"5"_s);
        QTest::mouseClick(form->button(u"按钮_添加任务"_s), Qt::LeftButton);
        EXPECT_EQ(ReadTaskRow(list(), 0), (TaskRecord{u"1"_s, u"5"_s, u"say held"_s, u"5"_s, u"假"_s}));
        EXPECT_FALSE(row->data(kTaskPeriodColumn, Qt::ForegroundRole).isValid());
        EXPECT_TRUE(row->toolTip(kTaskCountdownColumn).isEmpty());
        chooseTaskMenu(0, u"暂停此任务"_s);
        chooseTaskMenu(0, u"继续此任务"_s);
        EXPECT_EQ(list()->cell(0, 3), u"5"_s);
        expectSaved();
        app::UnloadMainWindow();
    }
}

// The two questions run an event loop: the timer ticks while they are open,
// runs the due one-time task and removes it. The answer acts on the tasks as
// they are when it is given.
TEST_F(TaskMenuTest, QuestionsHeldOpenWhileATickRemovesATaskActOnTheTasksAsTheyAreThen)
{
    const QList<TaskRecord> ticked = {{u"1"_s, u"60"_s, u"say a"_s, u"24"_s, u"假"_s},
                                      {u"2"_s, u"90"_s, u"say b"_s, u"[10] 已暂停"_s, u"假"_s},
                                      {u"3"_s, u"30"_s, u"say c"_s, u"6"_s, u"假"_s}};
    QList<TaskRecord> reset = ticked;
    reset[0].countdown = u"60"_s;
    reset[2].countdown = u"30"_s;
    struct Case {
        const char* item;
        QString question;
        gui::MsgResult reply;
        QList<TaskRecord> after;
    };
    const Case cases[] = {
        {"重置全部任务时间", kResetAllQuestion, gui::MsgResult::Yes, reset},
        {"重置全部任务时间", kResetAllQuestion, gui::MsgResult::No, ticked},
        {"删除全部任务", u"目前已有[4]个任务存在,确定删除全部任务?"_s, gui::MsgResult::Yes, {}},
        {"删除全部任务", u"目前已有[4]个任务存在,确定删除全部任务?"_s, gui::MsgResult::No, ticked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.reply == gui::MsgResult::Yes ? " yes" : " no"));
        startWithADueOneTimeTask();
        messages.clear();
        gui::testing::setMessageResponder([&](const gui::MessageRequest& r) {
            messages.append(r);
            tick();
            return c.reply;
        });
        chooseTaskMenu(3, QString::fromUtf8(c.item));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.first().text, c.question);
        EXPECT_EQ(restartRuns(), 1);
        EXPECT_EQ(rows(), c.after);
        if (c.after.isEmpty())
            EXPECT_FALSE(taskFileExists());
        else
            expectSaved();
        expectTimerRunning();
        // The next ticks go on from there.
        timer()->setPeriod(0);
        tick();
        EXPECT_EQ(restartRuns(), 1);
        EXPECT_EQ(list()->rowCount(), c.after.size());
        app::UnloadMainWindow();
    }
}

// The menu runs an event loop too: a tick that removes a task while it is
// open moves the rows, and the chosen item still acts on the task that was
// right-clicked.
TEST_F(TaskMenuTest, MenuHeldOpenWhileATickRemovesATaskActsOnTheClickedTask)
{
    struct Case {
        int row;
        const char* item;
        QStringList contents;
        QStringList countdowns;
    };
    const Case cases[] = {
        {3, "暂停此任务", {u"say a"_s, u"say b"_s, u"say c"_s}, {u"24"_s, u"[10] 已暂停"_s, u"[6] 已暂停"_s}},
        {2, "删除任务", {u"say a"_s, u"say c"_s}, {u"24"_s, u"6"_s}},
        // The clicked task is the one that ran and went: nothing else is deleted.
        {1, "删除任务", {u"say a"_s, u"say b"_s, u"say c"_s}, {u"24"_s, u"[10] 已暂停"_s, u"6"_s}},
        {0, "修改任务", {u"say a"_s, u"say b"_s, u"say c"_s}, {u"24"_s, u"[10] 已暂停"_s, u"6"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.row));
        startWithADueOneTimeTask();
        gui::testing::setMenuResponder([this](QMenu* menu) -> QAction* {
            menus.append(menu->title());
            tick();
            return menuChoice;
        });
        chooseTaskMenu(c.row, QString::fromUtf8(c.item));
        EXPECT_EQ(restartRuns(), 1);
        EXPECT_EQ(column(2), c.contents);
        EXPECT_EQ(column(3), c.countdowns);
        EXPECT_EQ(column(0), (QStringList{u"1"_s, u"2"_s, u"3"_s}).mid(0, c.contents.size()));
        expectSaved();
        app::UnloadMainWindow();
    }
}

// The dashboard's task tile follows the tasks as they change, on whatever
// page the window is.
TEST_F(TaskMenuTest, TheDashboardTileFollowsEveryChange)
{
    startWithADueOneTimeTask();
    QLabel* tile = form->label(u"透明标签_仪表盘计划任务数量"_s);
    EXPECT_EQ(tile->text(), u"3/1"_s);
    chooseTaskMenu(0, u"暂停此任务"_s);
    EXPECT_EQ(tile->text(), u"2/2"_s);
    tick(); // the one-time task runs and goes
    EXPECT_EQ(tile->text(), u"1/2"_s);
    chooseTaskMenu(0, u"继续全部任务"_s);
    EXPECT_EQ(tile->text(), u"3/0"_s);
    answer = gui::MsgResult::Yes;
    chooseTaskMenu(0, u"删除全部任务"_s);
    EXPECT_EQ(tile->text(), u"0/0"_s);
}

} // namespace
