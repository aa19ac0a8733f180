// The main window as a whole: first run, fixed size, subtitle, tray behaviour.
#include "app/MainWindowShell.h"

#include "support/HeldQuestion.h"
#include "support/MainWindowFixture.h"

#include "core/IniFile.h"
#include "app/WindowTitles.h"
#include "web/MakerAddresses.h"
#include "gui/widgets/TabControl.h"
#include "web/UpdateInfo.h"
#include "gui/widgets/Timer.h"
#include "runtime/TaskSchedule.h"
#include "runtime/TaskStore.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class ShellTest : public MainWindowFixture {
protected:
    QString stored(const QString& key) { return IniFile(configPath()).read(u"Window"_s, key, u"<missing>"_s); }
    void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
};

TEST_F(ShellTest, FirstRunMessageShowsUnlessExactlyFalse)
{
    struct Case {
        const char* file;
        bool shows;
    };
    const Case cases[] = {
        {"[Window]\nFirsttime=false\n", false},
        {"[Window]\nFirsttime=False\n", true},
        {"[Window]\nFirsttime=0\n", true},
        {"", true},
    };
    for (const Case& c : cases) {
        writeConfig(c.file);
        const QByteArray before = readConfig();
        messages.clear();
        opened.clear();
        answer = gui::MsgResult::Cancel;
        start();
        ASSERT_EQ(messages.size(), c.shows ? 1 : 0) << c.file;
        if (c.shows) {
            const gui::MessageRequest& m = messages.first();
            EXPECT_EQ(m.title, u"[Quillorn] 我的世界Velmoor 首次运行说明"_s);
            EXPECT_EQ(m.buttons, gui::MsgButtons::OkCancel);
            EXPECT_EQ(m.icon, gui::MsgIcon::Information);
            EXPECT_EQ(m.text.split(u"\r\n"_s).size(), 18);
            EXPECT_TRUE(m.text.startsWith(u"你好，感谢您选择使用我们的软件\r\n我们的软件将一直 免费 提供使用直到倒闭。\r\n\r\n"_s));
            EXPECT_TRUE(m.text.endsWith(u"\r\n\r\n*本弹窗仅在首次运行时显示"_s));
            EXPECT_TRUE(opened.isEmpty());
            EXPECT_EQ(stored(u"Firsttime"_s), u"false"_s);
        } else {
            EXPECT_EQ(readConfig(), before);
        }
        ResetGlobalObjectsForTest();
    }
}

TEST_F(ShellTest, OkOnTheFirstRunMessageOpensTheDonationPage)
{
    answer = gui::MsgResult::Ok;
    start();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QUrl(QString::fromUtf8(maker::kDonationList)));
    EXPECT_EQ(stored(u"Firsttime"_s), u"false"_s);
}

TEST_F(ShellTest, VersionAndFixedSize)
{
    writeConfig("[Window]\nFirsttime=false\n");
    gui::Form& f = start();
    EXPECT_EQ(UpdateInfo().LocalVersion, u"1.1.2.1004"_s);
    QWidget* w = f.window();
    EXPECT_EQ(w->minimumSize(), w->size());
    EXPECT_EQ(w->maximumSize(), w->size());
    EXPECT_EQ(w->size(), f.clientSize());
    w->showMaximized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(w->windowState() & Qt::WindowMaximized); }, 2000));
    EXPECT_EQ(w->size(), f.clientSize());
}

TEST_F(ShellTest, PlainToolTipsOnSixControls)
{
    writeConfig("[Window]\nFirsttime=false\n");
    gui::Form& f = start();
    EXPECT_EQ(f.widget(u"图形按钮_刷新文件管理列表"_s)->toolTip(), u"刷新当前文件列表"_s);
    EXPECT_EQ(f.widget(u"图形按钮_仪表盘刷新IP地址"_s)->toolTip(), u"重新获取IP地址"_s);
    EXPECT_EQ(f.widget(u"选择框_d64模式"_s)->toolTip(), u"使用64位模式运行,提升性能,仅支持64位Java"_s);
    EXPECT_EQ(f.widget(u"选择框_dfml模式"_s)->toolTip(), u"使用兼容模式,无法正常使用控制台或发送命令时使用!"_s);
    EXPECT_EQ(f.widget(u"选择框_文本上色"_s)->toolTip(), u"开启后控制台文本将一些语句上色处理,更好的反馈信息"_s);
    EXPECT_EQ(f.widget(u"选择框_跟随滚动"_s)->toolTip(), u"开启后控制台文本将自动滚动到最底部"_s);
}

TEST_F(ShellTest, SubtitleApplyRestoreAndStart)
{
    writeConfig("[Window]\nFirsttime=false\n");
    gui::Form& f = start();
    f.tab(u"选择夹_主要"_s)->setCurrentIndex(6);
    QLineEdit* edit = f.edit(u"编辑框_自定义副标题"_s);

    click(f.button(u"按钮_应用自定义副标题"_s));
    EXPECT_EQ(f.window()->windowTitle(), u"[Quillorn] 我的世界Velmoor - 自定义副标题 []"_s);
    EXPECT_EQ(stored(u"Subtitle"_s), u""_s);

    edit->setText(u"生存服"_s);
    click(f.button(u"按钮_应用自定义副标题"_s));
    EXPECT_EQ(f.window()->windowTitle(), u"[Quillorn] 我的世界Velmoor - 自定义副标题 [生存服]"_s);
    EXPECT_EQ(stored(u"Subtitle"_s), u"生存服"_s);

    click(f.button(u"按钮_还原自定义副标题"_s));
    EXPECT_EQ(f.window()->windowTitle(), DefaultWindowTitle());
    EXPECT_EQ(stored(u"Subtitle"_s), u""_s);
    EXPECT_EQ(edit->text(), u"生存服"_s);

    ResetGlobalObjectsForTest();
    writeConfig("[Window]\nFirsttime=false\nSubtitle=创造服\n");
    gui::Form& again = start();
    EXPECT_EQ(again.window()->windowTitle(), u"[Quillorn] 我的世界Velmoor - 自定义副标题 [创造服]"_s);
    EXPECT_EQ(again.edit(u"编辑框_自定义副标题"_s)->text(), u"创造服"_s);
}

class TrayShellTest : public ShellTest {
protected:
    void SetUp() override
    {
        trayAvailable = true;
        ShellTest::SetUp();
    }
    void minimise(QWidget* w)
    {
        w->setWindowState(w->windowState() | Qt::WindowMinimized);
        QCoreApplication::processEvents();
    }
};

TEST_F(TrayShellTest, MinimiseHidesToTrayAndLeftClickBringsBack)
{
    writeConfig("[Window]\nFirsttime=false\n");
    gui::Form& f = start();
    ASSERT_TRUE(Globals()->trayIcon->isShown());
    EXPECT_EQ(Globals()->trayIcon->tip(), u"Quillorn我的世界Velmoor\r\n左键单击显示软件\r\n右键单击打开菜单"_s);
    minimise(f.window());
    EXPECT_TRUE(f.window()->isHidden());
    Globals()->trayIcon->deliverMouseMessage(TrayIcon::kLeftButtonUp);
    EXPECT_TRUE(f.window()->isVisible());
    EXPECT_FALSE(f.window()->windowState() & Qt::WindowMinimized);
}

TEST_F(TrayShellTest, TrayDisabledKeepsTheWindowAndOnlyTheMenuOpens)
{
    writeConfig("[Window]\nFirsttime=false\nMinimize=真\n");
    gui::Form& f = start();
    minimise(f.window());
    EXPECT_FALSE(f.window()->isHidden());
    EXPECT_TRUE(f.window()->windowState() & Qt::WindowMinimized);
    Globals()->trayIcon->deliverMouseMessage(TrayIcon::kLeftButtonUp);
    EXPECT_TRUE(f.window()->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(menus.isEmpty());
    Globals()->trayIcon->deliverMouseMessage(TrayIcon::kRightButtonUp);
    EXPECT_EQ(menus, QStringList{u"托盘菜单"_s});
}

TEST_F(ShellTest, WithoutANotificationAreaMinimisingKeepsTheWindowReachable)
{
    writeConfig("[Window]\nFirsttime=false\n");
    gui::Form& f = start();
    EXPECT_FALSE(Globals()->trayIcon->isShown());
    f.window()->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.window()->isHidden());
}

// The first-run message held open while the task countdown runs: the due
// tasks run meanwhile, and the answer still opens the page and is kept.
TEST_F(ShellTest, TicksWhileTheFirstRunMessageIsOpenRunTheTasks)
{
    {
        QFile f(programDir.filePath(u"task.json"_s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TasksToJson({{u"1"_s, u"9"_s, u"重启服务器"_s, u"1"_s, u"真"_s},
                             {u"2"_s, u"3600"_s, u"say later"_s, u"3000"_s, u"假"_s}},
                            CountdownSaveType::KeepAll)
                    .toUtf8());
    }
    bool timerRanWhileOpen = false;
    QList<TaskRecord> tasksWhileOpen;
    int refusedWhileOpen = 0;
    holdQuestionsOpen(messages, [&](const gui::MessageRequest&) {
        gui::Timer* timer = app::mainForm()->timer(u"时钟_计划任务"_s);
        timerRanWhileOpen = timer->isRunning() && timer->period() == 1000;
        timer->tickNow();
        timer->tickNow();
        tasksWhileOpen = Globals()->tasks.records();
        for (const TrayIcon::Balloon& b : Globals()->trayIcon->balloons())
            refusedWhileOpen += b.text == u"服务器不在运行或未完全开启,无法进行重启"_s;
        return gui::MsgResult::Ok;
    });
    gui::Form& f = start();

    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().title, u"[Quillorn] 我的世界Velmoor 首次运行说明"_s);
    EXPECT_TRUE(timerRanWhileOpen);
    EXPECT_EQ(refusedWhileOpen, 1);
    EXPECT_EQ(tasksWhileOpen, (QList<TaskRecord>{{u"1"_s, u"3600"_s, u"say later"_s, u"2998"_s, u"假"_s}}));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QString::fromUtf8(maker::kDonationList))});
    EXPECT_EQ(stored(u"Firsttime"_s), u"false"_s);
    // The one-time task that ran is gone from task.json too.
    QFile saved(programDir.filePath(u"task.json"_s));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const auto records = TasksFromJson(QString::fromUtf8(saved.readAll()));
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(records->size(), 1);
    EXPECT_EQ(records->first().content, u"say later"_s);
    EXPECT_TRUE(f.timer(u"时钟_计划任务"_s)->isRunning());
}

} // namespace
