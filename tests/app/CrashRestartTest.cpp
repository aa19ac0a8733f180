// Crash restart across restarts, force stops and servers that keep crashing:
// through the real window and the test server, and the give-up rule alone.
#include "support/ServerRunFixture.h"

#include "runtime/CrashLoopGuard.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

namespace {

class CrashRestartTest : public ServerRunFixture {
protected:
    QCheckBox* crashBox() const { return form->checkBox(u"选择框_崩溃重启"_s); }
    QString crashLabel() const { return form->label(u"透明标签_仪表盘崩溃重启"_s)->text(); }

    bool restartIdle() const
    {
        QPushButton* b = form->button(u"按钮_重启服务器"_s);
        return b->isEnabled() && b->text() == u"重启服务器"_s;
    }

    // How many warning balloons showed the text.
    int balloonsSaying(const QString& text) const
    {
        int n = 0;
        for (const TrayIcon::Balloon& b : Globals()->trayIcon->balloons())
            n += b.text == text && b.kind == BalloonWarning && b.title == u"警告"_s;
        return n;
    }
};

TEST_F(CrashRestartTest, ForceStopDuringARestartLeavesCrashRestartOff)
{
    acceptEula();
    launch(u"-Dtest.hangOnStop=true"_s);
    switchCrashRestartOn();
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();

    // The server hangs in its shutdown; the user ends it by force.
    click("按钮_重启服务器");
    ASSERT_TRUE(waitForConsole(u"Stopping the server"_s)) << console().toStdString();
    answer = gui::MsgResult::Yes;
    click("按钮_强制关闭服务器");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().title, u"危险行为"_s);

    // The restart still brings the server back ...
    ASSERT_TRUE(waitFor([&] { return restartIdle(); })) << console().toStdString();
    EXPECT_EQ(status(), u"[Online]"_s);
    // ... but the force stop switched crash restart off for good.
    EXPECT_FALSE(crashBox()->isChecked());
    EXPECT_EQ(crashLabel(), u"未启用功能"_s);
}

// A restart whose new run never comes online gives crash restart no way back.
struct FailedNewRun {
    const char* name;
    bool declineEula;  // else: `java` cannot be found for the new run
};

void PrintTo(const FailedNewRun& c, std::ostream* os)
{
    *os << c.name;
}

class CrashRestartAfterFailedRestartTest : public CrashRestartTest,
                                           public ::testing::WithParamInterface<FailedNewRun> {};

TEST_P(CrashRestartAfterFailedRestartTest, StaysOff)
{
    acceptEula();
    answer = gui::MsgResult::Cancel;
    launch();
    switchCrashRestartOn();
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();

    const QByteArray path = qgetenv("PATH");
    if (GetParam().declineEula)
        ASSERT_TRUE(QFile::remove(serverDir() + u"eula.txt"_s));
    else
        qputenv("PATH", "/nonexistent");
    click("按钮_重启服务器");
    const bool idle = waitFor([&] { return restartIdle() && status() == u"[Offline]"_s; });
    qputenv("PATH", path);
    ASSERT_TRUE(idle) << console().toStdString();

    EXPECT_FALSE(crashBox()->isChecked());
    EXPECT_EQ(crashLabel(), u"未启用功能"_s);
    EXPECT_TRUE(form->button(u"按钮_开启服务器"_s)->isEnabled());
    EXPECT_FALSE(Globals()->serverRun->process().IsProcessRunning());
}

INSTANTIATE_TEST_SUITE_P(, CrashRestartAfterFailedRestartTest,
                         ::testing::Values(FailedNewRun{"EulaDeclined", true}, FailedNewRun{"JavaMissing", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CrashRestartTest, AServerThatKeepsCrashingSoonAfterStartingIsGivenUp)
{
    acceptEula();
    // Crashes 200 ms after every "Done (".
    launch(u"-Dtest.crash=true"_s);
    int runsOnline = 0;
    QObject::connect(Globals()->serverRun.get(), &ServerRun::wentOnline, form, [&] { ++runsOnline; });
    switchCrashRestartOn();
    click("按钮_开启服务器");

    const QString why = u"服务器连续3次在开启后60秒内崩溃,已关闭崩溃重启,请检查服务端后再开启"_s;
    ASSERT_TRUE(waitFor([&] { return balloonsSaying(why) == 1; })) << runsOnline << console().toStdString();
    // The first two crashes were restarted, the third was not.
    EXPECT_EQ(runsOnline, 3);
    // Without a notification area the status bar shows the balloon: its title and text.
    EXPECT_EQ(statusBarMessage(), u"警告："_s + why);
    EXPECT_EQ(status(), u"[Offline]"_s);
    EXPECT_FALSE(Globals()->serverRun->process().IsProcessRunning());
    EXPECT_FALSE(crashBox()->isChecked());
    EXPECT_EQ(crashLabel(), u"未启用功能"_s);
    EXPECT_TRUE(form->button(u"按钮_开启服务器"_s)->isEnabled());

    // Switched on again by the user, crash restart counts afresh.
    switchCrashRestartOn();
    click("按钮_开启服务器");
    ASSERT_TRUE(waitFor([&] { return balloonsSaying(why) == 2; })) << runsOnline << console().toStdString();
    EXPECT_EQ(runsOnline, 6);
    EXPECT_FALSE(crashBox()->isChecked());
}

// The give-up rule: the crashes of a series, each given as how long its run
// had been online, and whether each may be restarted.
struct CrashSeries {
    const char* name;
    std::vector<qint64> onlineMs;
    std::vector<bool> restarted;
};

void PrintTo(const CrashSeries& c, std::ostream* os)
{
    *os << c.name;
}

class CrashLoopGuardTest : public ::testing::TestWithParam<CrashSeries> {};

TEST_P(CrashLoopGuardTest, DecidesEachCrash)
{
    CrashLoopGuard guard;
    std::vector<bool> restarted;
    for (const qint64 ms : GetParam().onlineMs)
        restarted.push_back(guard.allowsRestart(ms));
    EXPECT_EQ(restarted, GetParam().restarted);
}

constexpr qint64 kMinute = 60 * 1000;

INSTANTIATE_TEST_SUITE_P(
    , CrashLoopGuardTest,
    ::testing::Values(
        CrashSeries{"ThirdQuickCrashIsNotRestarted", {200, 300, 400}, {true, true, false}},
        CrashSeries{"SixtySecondsStillCountAsQuick", {kMinute, kMinute, kMinute}, {true, true, false}},
        CrashSeries{"ALongerRunStartsTheCountAfresh",
                    {200, 300, kMinute + 1, 200, 300, 400}, {true, true, true, true, true, false}},
        CrashSeries{"LongRunsAreAlwaysRestarted",
                    {kMinute + 1, 10 * kMinute, 24 * 60 * kMinute}, {true, true, true}},
        CrashSeries{"AfterGivingUpTheCountStartsAfresh",
                    {1, 1, 1, 1, 1, 1}, {true, true, false, true, true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CrashLoopGuard, ResetForgetsEarlierQuickCrashes)
{
    CrashLoopGuard guard;
    EXPECT_TRUE(guard.allowsRestart(100));
    EXPECT_TRUE(guard.allowsRestart(100));
    guard.reset();
    EXPECT_TRUE(guard.allowsRestart(100));
    EXPECT_TRUE(guard.allowsRestart(100));
    EXPECT_FALSE(guard.allowsRestart(100));
}

} // namespace
