// The close guard and the exit item follow the server's process, whatever the
// console said about the run.
#include "support/ServerRunFixture.h"

using namespace Qt::StringLiterals;

namespace {

class WindowGuardsTest : public ServerRunFixture {};

TEST_F(WindowGuardsTest, AServerLeftRunningAfterThePortMessageKeepsTheLauncherOpen)
{
    acceptEula();
    gui::Form& f = launch(u"-Dtest.port=taken -Dtest.portKeepsRunning=true"_s);
    click("按钮_开启服务器");
    ASSERT_TRUE(waitFor([&] {
        return !Globals()->trayIcon->balloons().isEmpty()
            && Globals()->trayIcon->balloons().last().text == u"当前服务器端口被其他程序占用,请检查后重试"_s;
    })) << console().toStdString();
    ASSERT_TRUE(Globals()->serverRun->process().IsProcessRunning());

    f.window()->close();
    EXPECT_TRUE(f.window()->isVisible());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().title, u"危险操作!"_s);

    messages.clear();
    popupMenuItem(u"退出软件"_s);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().title, u"危险操作!"_s);
    EXPECT_TRUE(f.window()->isVisible());

    // Once the process has ended the launcher may close.
    answer = gui::MsgResult::Yes;
    click("按钮_强制关闭服务器");
    ASSERT_TRUE(waitForStatus(u"[Offline]"_s));
    messages.clear();
    f.window()->close();
    EXPECT_FALSE(f.window()->isVisible());
    EXPECT_TRUE(messages.isEmpty());
}

// The warning held open while the server ends: the close it answered stays
// refused, and the next close, with no server left, closes without a word.
TEST_F(WindowGuardsTest, TheServerEndsWhileTheCloseWarningIsOpen)
{
    acceptEula();
    gui::Form& f = launch();
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();

    ServerRun* run = Globals()->serverRun.get();
    QStringList titles;
    bool ended = false;
    gui::testing::setMessageResponder([&](const gui::MessageRequest& r) {
        titles.append(r.title);
        run->process().KillProcess();
        ended = waitForStatus(u"[Offline]"_s);
        return gui::MsgResult::Ok;
    });
    f.window()->close();
    ASSERT_TRUE(ended) << console().toStdString();
    EXPECT_EQ(titles, QStringList{u"危险操作!"_s});
    EXPECT_TRUE(f.window()->isVisible());
    EXPECT_FALSE(run->processRunning());

    f.window()->close();
    EXPECT_FALSE(f.window()->isVisible());
    EXPECT_EQ(titles.size(), 1);
}

} // namespace
