// The status bar's message section through the real window, where the desktop
// has no notification area: balloons shown there with their titles, warnings
// held until they can be read, the hold ended by its timer.
#include "app/StatusLine.h"

#include "support/WebWindowFixture.h"

#include "app/RunControls.h"
#include "config/LauncherSettings.h"
#include "desktop/LogonUserName.h"
#include "gui/widgets/StatusBar.h"
#include "runtime/TaskStore.h"
#include "web/MakerAddresses.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

class StatusLineTest : public WebWindowFixture {
protected:
    void TearDown() override
    {
        StatusLine::Testing::setHoldMs(0);
        WebWindowFixture::TearDown();
    }

    QString shown() const { return (*form)[forms::kStatusBar]->sectionText(1); }
    const StatusLine& line() const { return StatusLineOf(*form); }
    bool holding() const { return line().holdTimer().isActive(); }

    // Starts the window and waits until the update check has spoken.
    void startAndWaitForTheUpdateCheck()
    {
        start();
        ASSERT_TRUE(waitForBalloons(1));
        ASSERT_FALSE(balloons().first().overIcon);
    }
};

TEST_F(StatusLineTest, TheStartUpWarningsAreEachReadBeforeTheUpdateCheckSpeaks)
{
    // A folder where config.ini belongs, and a task.json cut short.
    ASSERT_TRUE(QFile::remove(configPath()));
    ASSERT_TRUE(QDir(programDir.path()).mkdir(u"config.ini"_s));
    QFile tasks(programDir.filePath(u"task.json"_s));
    ASSERT_TRUE(tasks.open(QIODevice::WriteOnly));
    tasks.write(R"([{"id":1,"timer":60,)");
    tasks.close();
    reply(kVersionPath, VersionOffer{.version = "1.1.3"}.json());

    startAndWaitForTheUpdateCheck();
    // The update check has answered; the first warning still shows.
    EXPECT_EQ(shown(), kSettingsFileUnusableMessage);
    EXPECT_TRUE(holding());
    EXPECT_EQ(line().holdTimer().interval(), StatusLine::kWarningHoldMs);

    passStatusHold();
    EXPECT_EQ(shown(), kTaskFileDamagedMessage);
    EXPECT_TRUE(holding());

    passStatusHold();
    EXPECT_EQ(shown(), u"有新版本 1.1.3：Quillorn我的世界Velmoor"_s);
    EXPECT_FALSE(holding());
}

// Each answer of the update check as the status bar shows it; only the error
// holds the section.
TEST_F(StatusLineTest, ABalloonShowsWithItsTitleAndOnlyAWarningHolds)
{
    struct Case {
        const char* name;
        QByteArray version; // empty: the service cannot be reached
        QString line;
        bool holds;
    };
    const Case cases[] = {
        {"new version", "1.1.3", u"有新版本 1.1.3：Quillorn我的世界Velmoor"_s, false},
        {"same version", "1.1.2.1004", u"你好 "_s + GetLogonUserName() + u"：欢迎使用Quillorn我的世界Velmoor"_s, false},
        {"no service", "",
         u"错误：无法与更新服务器通信,请尝试访问 "_s + QString::fromUtf8(maker::kSite) + u" 下载更新"_s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.version.isEmpty())
            refuseConnections();
        else
            reply(kVersionPath, VersionOffer{.version = c.version}.json());
        startAndWaitForTheUpdateCheck();
        EXPECT_EQ(shown(), c.line);
        EXPECT_EQ(holding(), c.holds);
        // What comes next waits for a warning only.
        ShowStatusMessage(u"next"_s);
        EXPECT_EQ(shown(), c.holds ? c.line : u"next"_s);
        ResetGlobalObjectsForTest();
    }
}

// The hold ends by its own timer: a message that waits behind a warning shows
// once the hold's time has passed, and not before.
TEST_F(StatusLineTest, TheHoldEndsWhenItsTimeHasPassed)
{
    StatusLine::Testing::setHoldMs(100);
    start();
    ShowStatusWarning(u"warning"_s);
    ShowStatusMessage(u"later"_s);
    EXPECT_EQ(shown(), u"warning"_s);
    ASSERT_TRUE(holding());
    EXPECT_EQ(line().holdTimer().interval(), 100);
    EXPECT_TRUE(waitFor([&] { return shown() == u"later"_s; }));
    EXPECT_FALSE(holding());
}

} // namespace
