// config.ini as it may be found: in each text form, unreadable, or no file at
// all; what the window shows, what it tells the user and what it writes.
#include "app/Settings.h"

#include "support/MainWindowFixture.h"
#include "support/FifoWatchdog.h"
#include "support/RandomBytes.h"

#include "core/TextEncoding.h"
#include "app/WindowTitles.h"
#include "desktop/TrayTexts.h"
#include "gui/widgets/StatusBar.h"
#include "gui/widgets/TabControl.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class SettingsFileTest : public MainWindowFixture {
protected:
    QString statusBarMessage() const { return form->statusBar(u"状态条_信息"_s)->sectionText(1); }
    // Clicks 选择框_启动自动开服 as the user would; it writes Window/OpenRun.
    QCheckBox* clickOpenRun()
    {
        form->tab(u"选择夹_主要"_s)->setCurrentIndex(6);
        QCheckBox* box = form->checkBox(u"选择框_启动自动开服"_s);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        return box;
    }
    void restart()
    {
        ResetGlobalObjectsForTest();
        messages.clear();
        start();
    }
};

TEST_F(SettingsFileTest, EachTextFormIsShownAndWrittenByItsRule)
{
    const QByteArray utf8Lines = u"[Window]\r\nFirsttime=false\r\nSubtitle=我的服务器\r\n"_s.toUtf8();
    const QByteArray gbkComment = "; " + WideToText(u"启动器设置"_s, kCodePageGbk) + "\r\n";
    const QByteArray gbkLines = WideToText(QString::fromUtf8(utf8Lines), kCodePageGbk);
    const QByteArray random = RandomBytes(4096, 2024);
    const QByteArray stray = u"[Window]\r\nFirsttime=false\r\nSubtitle=中文测试\r\n"_s.toUtf8();
    struct Case {
        const char* name;
        QByteArray file;
        QString title;
        QByteArray afterClick;   // empty: the file must stay as it was
    };
    const Case cases[] = {
        {"UTF-8 with one bad byte in a comment", "; settings \xFF\r\n" + utf8Lines, SubtitleWindowTitle(u"我的服务器"_s),
         "; settings \xFF\r\n" + utf8Lines + u"OpenRun=真\r\n"_s.toUtf8()},
        // The stray byte and the letter after it make a GBK character, and the
        // whole file valid GB18030; it stays UTF-8.
        {"UTF-8 with a stray byte that pairs in GBK", "; comment \xB0x here\r\n" + stray,
         SubtitleWindowTitle(u"中文测试"_s), "; comment \xB0x here\r\n" + stray + u"OpenRun=真\r\n"_s.toUtf8()},
        {"GBK", gbkComment + gbkLines, SubtitleWindowTitle(u"我的服务器"_s),
         gbkComment + gbkLines + WideToText(u"OpenRun=真\r\n"_s, kCodePageGbk)},
        {"random bytes", random, DefaultWindowTitle(), QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeConfig(c.file);
        messages.clear();
        start();
        const bool settingsFile = !c.afterClick.isEmpty();
        EXPECT_EQ(form->window()->windowTitle(), c.title);
        // Random bytes run on the defaults and say so; the first-run message,
        // whose answer could not be kept, is not shown over them.
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(statusBarMessage() == kSettingsFileUnusableMessage, !settingsFile) << statusBarMessage().toStdString();

        EXPECT_TRUE(clickOpenRun()->isChecked());
        EXPECT_EQ(readConfig(), settingsFile ? c.afterClick : c.file);
        passStatusHold();
        EXPECT_EQ(statusBarMessage() == kSettingNotSavedMessage, !settingsFile) << statusBarMessage().toStdString();
        ResetGlobalObjectsForTest();
    }
}

// A folder in config.ini's place: defaults, one message, no first-run message
// at this start or the next, and a setting that cannot be saved says so.
TEST_F(SettingsFileTest, FolderNamedConfigIniIsNeverWrittenAndAsksNothing)
{
    ASSERT_TRUE(QDir(programDir.path()).mkdir(u"config.ini"_s));
    start();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(statusBarMessage(), kSettingsFileUnusableMessage);
    EXPECT_TRUE(clickOpenRun()->isChecked());
    passStatusHold();
    EXPECT_EQ(statusBarMessage(), kSettingNotSavedMessage);
    restart();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(QFileInfo(configPath()).isDir());
    EXPECT_TRUE(QDir(configPath()).isEmpty());
}

// A FIFO in config.ini's place is never opened (each read would wait for a
// writer): the start runs on the defaults and says so as for a folder, and a
// setting is not saved into or over it.
TEST_F(SettingsFileTest, FifoNamedConfigIniIsNeverOpened)
{
    ASSERT_TRUE(MakeFifo(configPath()));
    EXPECT_TRUE(ReturnsPromptly({configPath()}, [this] { start(); }));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(statusBarMessage(), kSettingsFileUnusableMessage);
    EXPECT_TRUE(ReturnsPromptly({configPath()}, [this] { EXPECT_TRUE(clickOpenRun()->isChecked()); }));
    passStatusHold();
    EXPECT_EQ(statusBarMessage(), kSettingNotSavedMessage);
    EXPECT_TRUE(IsFifo(configPath()));
}

TEST_F(SettingsFileTest, ReadOnlyConfigIniSaysTheSettingWasNotSaved)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes files whatever their permissions";
    const QByteArray file = "[Window]\r\nFirsttime=false\r\n";
    writeConfig(file);
    ASSERT_TRUE(QFile::setPermissions(configPath(), QFileDevice::ReadOwner));
    start();
    EXPECT_NE(statusBarMessage(), kSettingsFileUnusableMessage);
    EXPECT_TRUE(clickOpenRun()->isChecked());
    EXPECT_EQ(statusBarMessage(), kSettingNotSavedMessage);
    EXPECT_EQ(readConfig(), file);
    ASSERT_TRUE(QFile::setPermissions(configPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

// A missing file is no fault: the first-run message writes the new file.
TEST_F(SettingsFileTest, NoFileIsNoFaultAndTheFirstRunWritesIt)
{
    start();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_NE(statusBarMessage(), kSettingsFileUnusableMessage);
    EXPECT_EQ(readConfig(), QByteArray("[Window]\r\nFirsttime=false\r\n"));
}

// The balloon asked for while the settings are applied, before the icon
// exists, is shown once the icon is there: over it, or in the status bar.
TEST_F(SettingsFileTest, CoreGoneBalloonAskedForAtStartReachesTheUser)
{
    for (const bool tray : {false, true}) {
        SCOPED_TRACE(tray ? "with a notification area" : "without one");
        TrayIcon::Testing::setTrayAvailable(tray);
        writeConfig("[Window]\r\nFirsttime=false\r\n[Core]\r\nCoreName=paper-1.20.jar\r\n");
        start();
        const TrayIcon& icon = *Globals()->trayIcon;
        EXPECT_TRUE(icon.pendingBalloons().isEmpty());
        ASSERT_EQ(icon.balloons().size(), 1);
        const TrayIcon::Balloon& b = icon.balloons().first();
        EXPECT_EQ(b.text, u"原自定义核心已不存在与服务端文件夹中,已切换为默认Start.jar核心"_s);
        EXPECT_EQ(b.overIcon, tray);
        if (!tray) {
            EXPECT_EQ(statusBarMessage(), BalloonStatusText(b.title, b.text));
        }
        ResetGlobalObjectsForTest();
    }
}

} // namespace
