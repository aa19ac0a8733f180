// The window's run controls follow the run, also in a window built while the
// server runs; what needs no window follows it while there is none.
#include "support/ServerRunFixture.h"

#include "app/Launcher.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

namespace {

class RunStatusPageTest : public ServerRunFixture {
protected:
    bool enabled(const char* button) const { return form->button(QString::fromUtf8(button))->isEnabled(); }

    // Unloads the window and builds it again, as the tray's show does after an unload.
    void reloadWindow()
    {
        app::UnloadMainWindow();
        form = nullptr;
        form = app::LoadMainWindow();
        ASSERT_NE(form, nullptr);
    }

    int balloonsSaying(const QString& text) const
    {
        int n = 0;
        for (const TrayIcon::Balloon& b : Globals()->trayIcon->balloons())
            n += b.text == text;
        return n;
    }
};

TEST_F(RunStatusPageTest, AWindowBuiltWhileTheServerIsOnlineShowsItAndFollowsItsEnd)
{
    acceptEula();
    launch();
    switchCrashRestartOn();
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();

    reloadWindow();
    EXPECT_EQ(status(), u"[Online]"_s);
    EXPECT_EQ(form->label(u"透明标签_仪表盘服务端版本"_s)->text(), u"1.20.1"_s);
    EXPECT_FALSE(enabled("按钮_开启服务器"));
    EXPECT_TRUE(enabled("按钮_关闭服务器"));
    EXPECT_TRUE(enabled("按钮_重启服务器"));
    EXPECT_TRUE(form->checkBox(u"选择框_崩溃重启"_s)->isChecked());
    EXPECT_EQ(form->label(u"透明标签_仪表盘崩溃重启"_s)->text(), u"待命中..."_s);

    // The new window follows the run from here on.
    click("按钮_关闭服务器");
    ASSERT_TRUE(waitForStatus(u"[Offline]"_s)) << console().toStdString();
    EXPECT_TRUE(enabled("按钮_开启服务器"));
    EXPECT_FALSE(enabled("按钮_关闭服务器"));
}

TEST_F(RunStatusPageTest, AWindowBuiltWhileTheServerStopsKeepsTheStartOffUntilItsEnd)
{
    acceptEula();
    launch(u"-Dtest.hangOnStop=true"_s);
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();
    click("按钮_关闭服务器");
    ASSERT_TRUE(waitForConsole(u"Stopping the server"_s)) << console().toStdString();

    // The server hangs in its shutdown: the window built now keeps the start off.
    reloadWindow();
    EXPECT_EQ(status(), u"[Online]"_s);
    EXPECT_FALSE(enabled("按钮_开启服务器"));
    EXPECT_TRUE(enabled("按钮_关闭服务器"));
    answer = gui::MsgResult::Yes;
    click("按钮_强制关闭服务器");
    ASSERT_TRUE(waitForStatus(u"[Offline]"_s)) << console().toStdString();
    EXPECT_TRUE(enabled("按钮_开启服务器"));
}

TEST_F(RunStatusPageTest, ACrashRestartWithNoWindowStillTellsItsStart)
{
    acceptEula();
    // Crashes 200 ms after every "Done (".
    launch(u"-Dtest.crash=true"_s);
    switchCrashRestartOn();
    const QString starting = u"正在启动服务器,请稍后..."_s;
    click("按钮_开启服务器");
    ASSERT_EQ(balloonsSaying(starting), 1);

    app::UnloadMainWindow();
    form = nullptr;
    ServerRun& run = *Globals()->serverRun;
    EXPECT_TRUE(QTest::qWaitFor([&] { return balloonsSaying(starting) == 2; }, kDeadlineMs));
    run.setCrashRestart(false);
}

} // namespace
