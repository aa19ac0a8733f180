// Server runs through the real window, real java and the test server.
#include "support/ServerRunFixture.h"

#include "app/ServerStart.h"
#include "app/ServerStop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

class ServerRunTest : public ServerRunFixture {
protected:
    void clickRadio(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
};

TEST_F(ServerRunTest, StartHelpStop)
{
    acceptEula();
    gui::Form& f = launch();
    EXPECT_EQ(status(), u"[Waiting]"_s);
    click("按钮_开启服务器");
    EXPECT_EQ(status(), u"[Loading]"_s);
    EXPECT_FALSE(f.button(u"按钮_开启服务器"_s)->isEnabled());
    EXPECT_FALSE(f.menuItem(u"托盘菜单"_s, u"开启服务器"_s)->isEnabled());
    EXPECT_EQ(statusBarMessage(), u"正在启动服务器,请稍后..."_s);
    EXPECT_TRUE(ServerRunning());

    ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();
    EXPECT_EQ(f.label(u"透明标签_仪表盘服务端版本"_s)->text(), u"1.20.1"_s);
    EXPECT_EQ(statusBarMessage(), u"服务器已开启。服务器版本：1.20.1"_s);
    EXPECT_TRUE(f.button(u"按钮_关闭服务器"_s)->isEnabled());
    EXPECT_TRUE(f.menuItem(u"托盘菜单"_s, u"关闭服务器"_s)->isEnabled());
    EXPECT_TRUE(ServerOnline());

    typeCommand(u"help"_s);
    EXPECT_TRUE(waitForConsole(u"/stop"_s));
    EXPECT_EQ(Globals()->commandHistory.entries(), QStringList{u"help"_s});
    EXPECT_TRUE(f.edit(u"编辑框_发送消息"_s)->text().isEmpty());
    EXPECT_EQ(statusBarMessage(), u"服务器已开启。服务器版本：1.20.1"_s);

    click("按钮_关闭服务器");
    ASSERT_TRUE(waitForStatus(u"[Offline]"_s));
    EXPECT_TRUE(console().contains(u"正在关闭服务器"_s));
    EXPECT_TRUE(statusBarMessage().startsWith(u"服务器已停止运行 停止于:"_s)) << statusBarMessage().toStdString();
    EXPECT_FALSE(ServerRunning());
    EXPECT_FALSE(ServerOnline());
    EXPECT_TRUE(f.button(u"按钮_开启服务器"_s)->isEnabled());
    EXPECT_FALSE(f.button(u"按钮_关闭服务器"_s)->isEnabled());
}

TEST_F(ServerRunTest, EulaAcceptedWritesTheFileAndStartsAgain)
{
    answer = gui::MsgResult::Ok;
    launch();
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().title, u"Mojang EULA 协议"_s);
    EXPECT_EQ(messages.first().buttons, gui::MsgButtons::OkCancel);
    QFile eula(serverDir() + u"eula.txt"_s);
    ASSERT_TRUE(eula.open(QIODevice::ReadOnly));
    EXPECT_EQ(eula.readAll(), EulaFileText());
    EXPECT_EQ(EulaFileText(),
              QByteArray("#By changing the setting below to TRUE you are indicating your agreement to our EULA "
                         "(https://account.mojang.com/documents/minecraft_eula).\r\n"
                         "#You also agree that tacos are tasty, and the best food in the world.\r\n"
                         "eula=true"));
}

// The EULA was accepted but eula.txt cannot be saved (something that is no
// file stands in its place): said in a balloon, and no start follows.
TEST_F(ServerRunTest, AcceptedEulaThatCannotBeSavedIsSaidAndNotStarted)
{
    answer = gui::MsgResult::Ok;
    ASSERT_TRUE(QDir().mkpath(serverDir() + u"eula.txt"_s));
    launch();
    click("按钮_开启服务器");
    const QString why = u"无法写入 eula.txt,请检查服务端文件夹是否可写"_s;
    const auto saidWhy = [&] {
        for (const TrayIcon::Balloon& b : Globals()->trayIcon->balloons())
            if (b.text == why && b.title == u"错误"_s && b.kind == BalloonError)
                return true;
        return false;
    };
    ASSERT_TRUE(waitFor(saidWhy)) << console().toStdString();
    ASSERT_TRUE(waitForStatus(u"[Offline]"_s));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_FALSE(ServerRunning());
    EXPECT_TRUE(QFileInfo(serverDir() + u"eula.txt"_s).isDir());
    EXPECT_TRUE(form->button(u"按钮_开启服务器"_s)->isEnabled());
}

TEST_F(ServerRunTest, EulaRefusedLeavesTheServerOfflineAndIsNotRestarted)
{
    answer = gui::MsgResult::Cancel;
    launch();
    switchCrashRestartOn();
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Offline]"_s));
    ASSERT_TRUE(waitFor([&] { return messages.size() == 1; }));
    EXPECT_FALSE(QFile::exists(serverDir() + u"eula.txt"_s) && QFile(serverDir() + u"eula.txt"_s).size() ==
                 EulaFileText().size());
    EXPECT_TRUE(console().contains(u"你需要同意 EULA 协议才能运行服务器"_s)) << console().toStdString();
    EXPECT_FALSE(ServerRunning());
    EXPECT_EQ(Globals()->serverRun->crashRestartCount(), 0);
}

TEST_F(ServerRunTest, CrashRestartStartsAgainAndCounts)
{
    acceptEula();
    const QString marker = serverDir() + u"crashed-once"_s;
    gui::Form& f = launch(u"-Dtest.crash=true -Dtest.crashOnce="_s + marker);
    switchCrashRestartOn();
    click("按钮_开启服务器");
    ASSERT_TRUE(waitFor([&] { return f.label(u"透明标签_仪表盘崩溃重启"_s)->text() == u"1次"_s; }))
        << console().toStdString();
    ASSERT_TRUE(waitForStatus(u"[Online]"_s));
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_EQ(Globals()->serverRun->crashRestartCount(), 1);
}

TEST_F(ServerRunTest, ForceStopConfirmed)
{
    acceptEula();
    gui::Form& f = launch();
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Online]"_s));
    answer = gui::MsgResult::Yes;
    click("按钮_强制关闭服务器");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().title, u"危险行为"_s);
    EXPECT_EQ(messages.first().buttons, gui::MsgButtons::YesNo);
    ASSERT_TRUE(waitForStatus(u"[Offline]"_s));
    EXPECT_FALSE(ServerRunning());
    EXPECT_TRUE(f.button(u"按钮_开启服务器"_s)->isEnabled());
    EXPECT_EQ(f.label(u"透明标签_仪表盘崩溃重启"_s)->text(), u"未启用功能"_s);
    EXPECT_EQ(Globals()->trayIcon->balloons().last().text, u"服务端已被强制关闭\r\n可能会因为强制关闭造成数据丢失"_s);

    // Nothing runs any more: a second force stop is refused without a question.
    messages.clear();
    click("按钮_强制关闭服务器");
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(Globals()->trayIcon->balloons().last().text, u"服务器不在运行,不需要强制关服"_s);
}

TEST_F(ServerRunTest, RestartGoesOfflineLoadingOnlineAndRestoresTheButton)
{
    acceptEula();
    gui::Form& f = launch();
    switchCrashRestartOn();
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Online]"_s));
    QStringList seen;
    ServerRun* run = Globals()->serverRun.get();
    QObject::connect(run, &ServerRun::ended, form, [&] { seen << u"offline"_s; });
    QObject::connect(run, &ServerRun::wentOnline, form, [&] { seen << u"online"_s; });
    click("按钮_重启服务器");
    EXPECT_EQ(f.button(u"按钮_重启服务器"_s)->text(), u"正在进行重启"_s);
    EXPECT_FALSE(f.button(u"按钮_重启服务器"_s)->isEnabled());
    ASSERT_TRUE(waitFor([&] { return seen == QStringList{u"offline"_s, u"online"_s}; })) << seen.join(u","_s).toStdString();
    ASSERT_TRUE(waitFor([&] { return f.button(u"按钮_重启服务器"_s)->isEnabled(); }));
    EXPECT_EQ(f.button(u"按钮_重启服务器"_s)->text(), u"重启服务器"_s);
    // Crash protection is back for the new run.
    EXPECT_TRUE(f.checkBox(u"选择框_崩溃重启"_s)->isChecked());
    EXPECT_EQ(status(), u"[Online]"_s);
}

TEST_F(ServerRunTest, RestartWhileLoadingIsRefused)
{
    acceptEula();
    gui::Form& f = launch(u"-Dtest.noDone=true"_s);
    click("按钮_开启服务器");
    click("按钮_重启服务器");
    EXPECT_EQ(Globals()->trayIcon->balloons().last().text, u"服务器不在运行或未完全开启,无法进行重启"_s);
    EXPECT_EQ(f.button(u"按钮_重启服务器"_s)->text(), u"重启服务器"_s);
}

TEST_F(ServerRunTest, ClosingWhileRunningIsRefused)
{
    acceptEula();
    gui::Form& f = launch();
    click("按钮_开启服务器");
    f.window()->close();
    EXPECT_TRUE(f.window()->isVisible());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().title, u"危险操作!"_s);
    EXPECT_EQ(messages.first().icon, gui::MsgIcon::Warning);
    messages.clear();
    popupMenuItem(u"退出软件"_s);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().owner, nullptr);
}

TEST_F(ServerRunTest, MissingJavaEndsTheRunAndAllowsClosing)
{
    acceptEula();
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    gui::Form& f = launch();
    click("按钮_开启服务器");
    const bool offline = waitForStatus(u"[Offline]"_s);
    qputenv("PATH", path);
    ASSERT_TRUE(offline);
    EXPECT_FALSE(ServerRunning());
    EXPECT_TRUE(f.button(u"按钮_开启服务器"_s)->isEnabled());
    f.window()->close();
    EXPECT_FALSE(f.window()->isVisible());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ServerRunTest, SecondStartWhileRunningIsRefused)
{
    acceptEula();
    launch();
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Online]"_s));
    const qint64 pid = Globals()->serverRun->process().GetChildProcessId();
    StartServer();
    EXPECT_EQ(Globals()->serverRun->process().GetChildProcessId(), pid);
    EXPECT_EQ(status(), u"[Online]"_s);
}

TEST_F(ServerRunTest, CommandBytesFollowTheEncodingButtons)
{
    acceptEula();
    gui::Form& f = launch(u"-Dtest.echo=true"_s);
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Online]"_s));
    typeCommand(u"你好"_s);
    EXPECT_TRUE(waitForConsole(u"ECHO-HEX: e4bda0e5a5bd0d0a"_s)) << console().toStdString();
    clickRadio(f.radio(u"单选框_使用GB2312编码"_s));
    typeCommand(u"你好"_s);
    EXPECT_TRUE(waitForConsole(u"ECHO-HEX: c4e3bac30d0a"_s)) << console().toStdString();

    // A quick-command word goes in front; the history keeps the typed text.
    clickRadio(f.radio(u"单选框_使用UTF8编码"_s));
    QComboBox* quick = f.combo(u"组合框_快捷命令"_s);
    quick->setCurrentIndex(quick->findText(u"gamemode"_s));
    typeCommand(u"creative Steve"_s);
    EXPECT_TRUE(waitForConsole(u"ECHO-HEX: "_s + QString::fromLatin1(QByteArray("gamemode creative Steve\r\n").toHex())));
    EXPECT_EQ(Globals()->commandHistory.entries().last(), u"creative Steve"_s);
}

TEST_F(ServerRunTest, PortInUseIsReported)
{
    acceptEula();
    launch(u"-Dtest.port=taken"_s);
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Offline]"_s));
    bool reported = false;
    for (const TrayIcon::Balloon& b : Globals()->trayIcon->balloons())
        reported |= b.title == u"错误"_s && b.text == u"当前服务器端口被其他程序占用,请检查后重试"_s;
    EXPECT_TRUE(reported);
    // Its last lines are shown: they explain the failed start.
    EXPECT_TRUE(console().contains(u"正在关闭服务器"_s)) << console().toStdString();
}

} // namespace

namespace {

TEST_F(ServerRunTest, OpenRunStartsOnceTheWindowIsUp)
{
    acceptEula();
    writeConfig("[Window]\r\nFirsttime=false\r\nOpenRun=真\r\n");
    gui::Form& f = start();
    // Not in the middle of the created handler: the start comes from the event loop.
    EXPECT_EQ(status(), u"[Waiting]"_s);
    EXPECT_TRUE(f.checkBox(u"选择框_启动自动开服"_s)->isChecked());
    ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();
}

TEST_F(ServerRunTest, RestartWhoseNewRunNeverComesUpGivesTheButtonBack)
{
    acceptEula();
    answer = gui::MsgResult::Cancel;
    gui::Form& f = launch();
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Online]"_s));
    // The new run will refuse to start: its EULA is gone and the question is declined.
    ASSERT_TRUE(QFile::remove(serverDir() + u"eula.txt"_s));
    click("按钮_重启服务器");
    ASSERT_TRUE(waitFor([&] { return messages.size() == 1; })) << console().toStdString();
    ASSERT_TRUE(waitForStatus(u"[Offline]"_s));
    ASSERT_TRUE(waitFor([&] { return f.button(u"按钮_重启服务器"_s)->isEnabled(); }));
    EXPECT_EQ(f.button(u"按钮_重启服务器"_s)->text(), u"重启服务器"_s);
    EXPECT_TRUE(f.button(u"按钮_开启服务器"_s)->isEnabled());
}

TEST_F(ServerRunTest, StopTypedIntoTheConsoleWithCrashRestartOnStartsAgain)
{
    acceptEula();
    gui::Form& f = launch();
    switchCrashRestartOn();
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Online]"_s));
    typeCommand(u"stop"_s);
    ASSERT_TRUE(waitFor([&] { return f.label(u"透明标签_仪表盘崩溃重启"_s)->text() == u"1次"_s; }));
    ASSERT_TRUE(waitForStatus(u"[Online]"_s));
}

} // namespace
