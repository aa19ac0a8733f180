// The task timer stepped tick by tick through the real window, and the task
// actions against the test server.
#include "app/TaskTimer.h"

#include "support/ServerRunFixture.h"
#include "support/TaskFixture.h"

#include "gui/TrayIcon.h"
#include "runtime/QtPrinters.h"
#include "app/RunControls.h"
#include "app/TaskFile.h"
#include "runtime/support/OrphanedServer.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace {

const QString kRestartRefused = u"服务器不在运行或未完全开启,无法进行重启"_s;

class TaskTimerTest : public TaskFixture {
protected:
    void startWith(const QList<TaskRecord>& tasks)
    {
        startOnTaskPage();
        setRows(tasks);
        // Ticks come only from the test from here on.
        timer()->setPeriod(0);
    }
    // A restart of the offline server is refused with a balloon: the visible
    // sign that a restart task ran.
    int restartRuns() const
    {
        int n = 0;
        for (const auto& b : Globals()->trayIcon->balloons())
            n += b.text == kRestartRefused;
        return n;
    }
};

TEST_F(TaskTimerTest, SixtySecondTaskRunsOnTheSixtyFirstTick)
{
    startWith({{u"1"_s, u"60"_s, u"重启服务器"_s, u"60"_s, u"假"_s}});
    for (int k = 1; k <= 60; ++k) {
        tick();
        ASSERT_EQ(list()->cell(0, 3), QString::number(60 - k)) << "tick " << k;
        ASSERT_EQ(restartRuns(), 0) << "tick " << k;
    }
    tick();
    EXPECT_EQ(restartRuns(), 1);
    EXPECT_EQ(list()->cell(0, 3), u"60"_s);
    tick();
    EXPECT_EQ(list()->cell(0, 3), u"59"_s);
    EXPECT_EQ(restartRuns(), 1);
    // Countdowns are not saved on every tick.
    EXPECT_FALSE(taskFileExists());
}

TEST_F(TaskTimerTest, PausedTaskNeverChanges)
{
    startWith({{u"1"_s, u"5"_s, u"重启服务器"_s, u"[0] 已暂停"_s, u"假"_s},
               {u"2"_s, u"5"_s, u"重启服务器"_s, u"[3] 已暂停"_s, u"真"_s}});
    tick(100);
    EXPECT_EQ(column(3), (QStringList{u"[0] 已暂停"_s, u"[3] 已暂停"_s}));
    EXPECT_EQ(restartRuns(), 0);
}

TEST_F(TaskTimerTest, BrokenCountdownsAreRepairedWithoutRunning)
{
    struct Case {
        QString countdown;
        QStringList shown;  // after each of three ticks
    };
    const Case cases[] = {
        {u""_s, {u"30"_s, u"29"_s, u"28"_s}},
        {u"-4"_s, {u"30"_s, u"29"_s, u"28"_s}},
        {u"abc"_s, {u"-1"_s, u"30"_s, u"29"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countdown.toStdString());
        startWith({{u"1"_s, u"30"_s, u"重启服务器"_s, c.countdown, u"假"_s}});
        QStringList shown;
        for (int i = 0; i < 3; ++i) {
            tick();
            shown << list()->cell(0, 3);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(restartRuns(), 0);
        app::UnloadMainWindow();
    }
}

TEST_F(TaskTimerTest, DueRestartRunsWhileNoRestartIsUnderWay)
{
    startWith({{u"1"_s, u"45"_s, u"重启服务器"_s, u"0"_s, u"假"_s}});
    tick();
    EXPECT_EQ(restartRuns(), 1);
    EXPECT_EQ(list()->cell(0, 3), u"45"_s);  // a new period
}

// A due restart task while the user's restart is under way: the restart is
// not begun a second time (which would lose the crash-restart setting it
// brings back), and the task's period starts again.
class TaskDuringRestartTest : public ServerRunFixture {};

TEST_F(TaskDuringRestartTest, DueRestartTaskIsNotBegunAgain)
{
    acceptEula();
    gui::Form& f = launch();
    switchCrashRestartOn();
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();
    gui::ListView* tasks = f.list(u"超级列表框_计划任务"_s);
    gui::Timer* taskTimer = f.timer(u"时钟_计划任务"_s);
    taskTimer->setPeriod(0);
    WriteTaskRow(tasks, tasks->addRow(), {u"1"_s, u"45"_s, u"重启服务器"_s, u"0"_s, u"假"_s});

    click("按钮_重启服务器");
    ASSERT_TRUE(Globals()->serverRun->restartUnderWay());
    taskTimer->tickNow();
    EXPECT_EQ(tasks->cell(0, 3), u"45"_s);

    QPushButton* restart = f.button(u"按钮_重启服务器"_s);
    ASSERT_TRUE(waitFor([&] { return restart->isEnabled() && status() == u"[Online]"_s; })) << console().toStdString();
    EXPECT_EQ(restart->text(), u"重启服务器"_s);
    EXPECT_TRUE(Globals()->serverRun->crashRestart());
    EXPECT_TRUE(f.checkBox(u"选择框_崩溃重启"_s)->isChecked());
    for (const auto& b : Globals()->trayIcon->balloons())
        EXPECT_NE(b.text, kRestartRefused);
}

TEST_F(TaskTimerTest, OneTimeTaskIsRemovedAndTheTasksBehindMoveUp)
{
    startWith({{u"1"_s, u"9"_s, u"say a"_s, u"5"_s, u"假"_s},
               {u"2"_s, u"9"_s, u"重启服务器"_s, u"0"_s, u"真"_s},
               {u"3"_s, u"9"_s, u"say c"_s, u"6"_s, u"假"_s},
               {u"4"_s, u"9"_s, u"say d"_s, u"[2] 已暂停"_s, u"假"_s}});
    tick();
    EXPECT_EQ(restartRuns(), 1);
    EXPECT_EQ(column(0), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(column(2), (QStringList{u"say a"_s, u"say c"_s, u"say d"_s}));
    // The task that moved up still counted down in the same tick.
    EXPECT_EQ(column(3), (QStringList{u"4"_s, u"5"_s, u"[2] 已暂停"_s}));
    expectTimerRunning();
    const auto saved = TasksFromJson(QString::fromUtf8(readTaskFile()));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->size(), 3);
    EXPECT_EQ(saved->at(1).content, u"say c"_s);

    timer()->setPeriod(0);
    tick(10);
    EXPECT_EQ(restartRuns(), 1);
    EXPECT_EQ(list()->rowCount(), 3);
}

TEST_F(TaskTimerTest, TwoDueOneTimeTasksInARowBothRun)
{
    startWith({{u"1"_s, u"9"_s, u"重启服务器"_s, u"0"_s, u"真"_s},
               {u"2"_s, u"9"_s, u"重启服务器"_s, u"0"_s, u"真"_s},
               {u"3"_s, u"9"_s, u"say c"_s, u"3"_s, u"假"_s}});
    tick();
    EXPECT_EQ(restartRuns(), 2);
    EXPECT_EQ(rows(), (QList<TaskRecord>{{u"1"_s, u"9"_s, u"say c"_s, u"2"_s, u"假"_s}}));
}

class TaskTimerServerTest : public ServerRunFixture {
protected:
    gui::ListView* list() const { return form->list(u"超级列表框_计划任务"_s); }
    void addTask(const TaskRecord& t) { WriteTaskRow(list(), list()->addRow(), t); }
    // Puts a task before the one in `row`; the tasks are numbered from 1 again.
    void insertTask(int row, const TaskRecord& t)
    {
        QList<TaskRecord> tasks = Globals()->tasks.records();
        tasks.insert(row, t);
        for (int r = 0; r < tasks.size(); ++r)
            tasks[r].id = QString::number(r + 1);
        Globals()->tasks.setRecords(tasks);
    }
    void setCountdown(int row, const QString& countdown)
    {
        QList<TaskRecord> tasks = Globals()->tasks.records();
        tasks[row].countdown = countdown;
        Globals()->tasks.setRecords(tasks);
    }
    void tick() { form->timer(u"时钟_计划任务"_s)->tickNow(); }
    int occurrences(const QString& text) const { return int(console().count(text)); }
};

TEST_F(TaskTimerServerTest, TasksStartCommandAndStopTheServer)
{
    acceptEula();
    launch();
    // Long countdowns: the real timer may tick while the test waits.
    addTask({u"1"_s, u"3600"_s, u"开启服务器"_s, u"0"_s, u"真"_s});
    addTask({u"2"_s, u"3600"_s, u"say later"_s, u"3000"_s, u"假"_s});
    tick();
    ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();
    ASSERT_EQ(list()->rowCount(), 1);
    EXPECT_EQ(list()->cell(0, 0), u"1"_s);
    EXPECT_EQ(list()->cell(0, 2), u"say later"_s);

    // A one-time command runs once against the server and disappears.
    insertTask(0, {u"1"_s, u"3600"_s, u"say scheduled \"once\""_s, u"0"_s, u"真"_s});
    tick();
    ASSERT_TRUE(waitForConsole(u"[Server] scheduled \"once\""_s)) << console().toStdString();
    EXPECT_EQ(list()->rowCount(), 1);
    EXPECT_EQ(list()->cell(0, 0), u"1"_s);
    EXPECT_EQ(list()->cell(0, 2), u"say later"_s);

    // The remaining task, due now, proves later ticks ran without the removed one.
    setCountdown(0, u"0"_s);
    tick();
    ASSERT_TRUE(waitForConsole(u"[Server] later"_s));
    EXPECT_EQ(occurrences(u"[Server] scheduled \"once\""_s), 1);

    addTask({u"2"_s, u"3600"_s, u"关闭服务器"_s, u"0"_s, u"假"_s});
    tick();
    ASSERT_TRUE(waitForStatus(u"[Offline]"_s));
    EXPECT_EQ(list()->rowCount(), 2);
    EXPECT_EQ(list()->cell(1, 3), u"3600"_s);
}

TEST_F(TaskTimerServerTest, CommandsWithALineBreakArriveAsOneLine)
{
    acceptEula();
    launch(u"-Dtest.echo=true"_s);
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();
    const auto echoOf = [](const QByteArray& line) { return u"ECHO-HEX: "_s + QString::fromLatin1(line.toHex()); };

    // A task's command.
    addTask({u"1"_s, u"3600"_s, u"say hi\nop Mallory"_s, u"0"_s, u"假"_s});
    tick();
    ASSERT_TRUE(waitForConsole(u"[Server] hi op Mallory"_s)) << console().toStdString();
    EXPECT_TRUE(console().contains(echoOf("say hi op Mallory\r\n"))) << console().toStdString();

    // Text pasted into the input box, behind a quick-command word.
    QComboBox* quick = form->combo(u"组合框_快捷命令"_s);
    quick->setCurrentIndex(quick->findText(u"say"_s));
    QLineEdit* box = form->edit(u"编辑框_发送消息"_s);
    box->setFocus();
    QCoreApplication::processEvents();
    box->insert(u"there\r\nop Mallory"_s);
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_TRUE(waitForConsole(u"[Server] there op Mallory"_s)) << console().toStdString();
    EXPECT_TRUE(console().contains(echoOf("say there op Mallory\r\n"))) << console().toStdString();
    EXPECT_FALSE(console().contains(u"op Mallory<--[HERE]"_s)) << console().toStdString();
}

// A due start task whose server asks for the EULA: the question opens after
// the tick, from the server's output, and the ticks that arrive while it is
// open count on. The task ran once and is gone, and the answer starts the
// server.
TEST_F(TaskTimerServerTest, TicksWhileTheEulaQuestionOfAStartTaskIsOpenCountOn)
{
    launch();
    gui::Timer* timer = form->timer(u"时钟_计划任务"_s);
    addTask({u"1"_s, u"3600"_s, u"开启服务器"_s, u"0"_s, u"真"_s});
    addTask({u"2"_s, u"3600"_s, u"say later"_s, u"3000"_s, u"假"_s});
    QStringList shownWhileOpen;
    gui::testing::setMessageResponder([&](const gui::MessageRequest& r) {
        messages.append(r);
        tick();
        tick();
        shownWhileOpen = QStringList{list()->cell(0, 2), list()->cell(0, 3)};
        return gui::MsgResult::Ok;
    });
    tick();
    // The removal of the one-time task restarted the timer: the ticks come from the test alone.
    timer->setPeriod(0);
    ASSERT_EQ(list()->rowCount(), 1);
    ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().title, u"Mojang EULA 协议"_s);
    EXPECT_EQ(shownWhileOpen, (QStringList{u"say later"_s, u"2997"_s}));
    EXPECT_EQ(ReadTaskRow(list(), 0), (TaskRecord{u"1"_s, u"3600"_s, u"say later"_s, u"2997"_s, u"假"_s}));
    const auto saved = TasksFromJson(QString::fromUtf8([this] {
        QFile f(programDir.filePath(u"task.json"_s));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }()));
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->size(), 1);
    EXPECT_EQ(saved->first().content, u"say later"_s);
}

// A start task that asks a question within the tick (a server that an ended
// launcher left running holds the folder): the ticks that arrive while it is
// open are dropped, so no further start is begun inside the open question.
TEST_F(TaskTimerServerTest, TicksWhileAQuestionOfADueTaskIsOpenAreDropped)
{
    acceptEula();
    OrphanedServer orphan(programDir.path());
    ASSERT_TRUE(orphan.running());
    launch();
    form->timer(u"时钟_计划任务"_s)->setPeriod(0);
    addTask({u"1"_s, u"3600"_s, u"开启服务器"_s, u"0"_s, u"真"_s});
    addTask({u"2"_s, u"3600"_s, u"开启服务器"_s, u"1"_s, u"假"_s});
    addTask({u"3"_s, u"3600"_s, u"say later"_s, u"3000"_s, u"假"_s});
    gui::testing::setMessageResponder([&](const gui::MessageRequest& r) {
        messages.append(r);
        for (int i = 0; i < 3; ++i)
            tick();
        return gui::MsgResult::No;
    });
    tick();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().title, u"服务器仍在运行"_s);
    const QList<TaskRecord> afterFirst = {{u"1"_s, u"3600"_s, u"开启服务器"_s, u"0"_s, u"假"_s},
                                          {u"2"_s, u"3600"_s, u"say later"_s, u"2999"_s, u"假"_s}};
    EXPECT_EQ(ReadTaskRow(list(), 0), afterFirst[0]);
    EXPECT_EQ(ReadTaskRow(list(), 1), afterFirst[1]);
    EXPECT_EQ(list()->rowCount(), 2);

    // The next tick runs the task that became due, and asks once more.
    form->timer(u"时钟_计划任务"_s)->setPeriod(0);
    tick();
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(list()->cell(0, 3), u"3600"_s);
    EXPECT_EQ(list()->cell(1, 3), u"2998"_s);
    EXPECT_FALSE(ServerRunning());
    EXPECT_TRUE(orphan.running());
}

} // namespace
