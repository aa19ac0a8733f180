// The dashboard's count tiles: the caption rules, the file counts and the
// tiles of the real window.
#include "app/DashboardCounts.h"

#include "support/MainWindowFixture.h"

#include "gui/Fonts.h"
#include "gui/widgets/ListView.h"
#include "gui/widgets/TabControl.h"
#include "runtime/QtPrinters.h"
#include "app/TaskList.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Pins down the dashboard's count tiles, first through the plain functions that build the captions
// and pick their font size, then through the labels of the running window. The window tests write
// files below the server folder and start the window, whose tiles then show the counts found on
// disk and in the task list. Later changes to files, roster, player limit and task rows are read
// after a return to the dashboard by a tab click, so each such test has to leave that page first.
TEST(DashboardCountsTest, CaptionRules)
{
    EXPECT_EQ(PlayersTileText(0, u"20"_s), u"0/20"_s);
    EXPECT_EQ(PlayersTileText(0, QString()), u"0/"_s);
    EXPECT_EQ(PlayersTileText(3, u"abc"_s), u"3/abc"_s);  // the editor's text as it stands
    EXPECT_EQ(TasksTileText(0, 0), u"0/0"_s);
    // The arguments are all tasks and the paused ones; the caption shows running/paused, so 2
    // tasks with 1 paused give 2 - 1 = 1 and "1/1".
    EXPECT_EQ(TasksTileText(2, 1), u"1/1"_s);

    // Each count holds all files first and the banned ones second, while the caption shows
    // usable/banned: {120, 20} becomes 120 - 20 = 100, hence "100/20".
    struct Case {
        ServerFileCount plugins, mods;
        QString caption;
        int size;
    };
    // The size depends on the length of the whole caption, not on one number: up to 13 bytes keep
    // size 12, and 14 bytes drop to 10. "100/20 | 35/5" is 6 + 3 + 4 = 13, and one more digit tips
    // it over.
    const Case cases[] = {
        {{3, 1}, {0, 0}, u"2/1 | 0/0"_s, 12},
        {{120, 20}, {45, 10}, u"100/20 | 35/10"_s, 10},  // 14 bytes
        {{100, 0}, {10, 0}, u"100/0 | 10/0"_s, 12},      // 12 bytes
        {{12, 1}, {99, 0}, u"11/1 | 99/0"_s, 12},
        {{1000, 0}, {100, 0}, u"1000/0 | 100/0"_s, 10},
        {{120, 20}, {40, 5}, u"100/20 | 35/5"_s, 12},    // 13 bytes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PluginsModsTileText(c.plugins, c.mods), c.caption);
        EXPECT_EQ(PluginsModsFontSize(c.caption), c.size) << c.caption.toStdString();
    }
}

TEST(DashboardCountsTest, WhichFilesArePluginsOrMods)
{
    // Case is ignored in the jar or zip ending but not in the ban suffix, so a.JAR counts and
    // a.jar.BAN does not. A .ban ending counts only on top of .jar or .zip.
    const std::pair<const char*, bool> names[] = {
        {"a.jar", true},        {"a.zip", true},       {"a.JAR", true},      {"a.jar.ban", true},
        {"a.zip.ban", true},    {"a.jar.BAN", false},  {"a.txt", false},     {"a.ban", false},
        {"jar", false},         {"a.jarx", false},
    };
    for (const auto& [name, counted] : names)
        EXPECT_EQ(IsServerModuleFile(QString::fromUtf8(name)), counted) << name;
}

class DashboardWindowTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        writeConfig("[Window]\r\nFirsttime=false\r\n");
    }
    void touch(const QString& relative)
    {
        // Missing parent folders are made on the way, so a test can name a nested path directly. A
        // failed ASSERT here leaves only this helper; the test itself runs on with the failure
        // recorded.
        const QString path = programDir.filePath(u"server/"_s + relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    void touchMany(const QString& folder, const QString& suffix, int count)
    {
        // Names restart at f0 on each call, so calls for the same folder need different suffixes,
        // or the later one would reopen the earlier files and add nothing to the count.
        for (int i = 0; i < count; ++i)
            touch(folder + u"/f"_s + QString::number(i) + suffix);
    }
    QLabel* tile(const char* name) const { return form->label(QString::fromUtf8(name)); }
    // Back to the dashboard as the user does, through the tab strip.
    void showDashboardByClick()
    {
        gui::TabControl* tabs = form->tab(u"选择夹_主要"_s);
        // Moves to another page first: a click on the tab that is already current changes no
        // index, and the page switch under test would not happen.
        tabs->setCurrentIndex(4);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
        ASSERT_EQ(tabs->currentIndex(), 0);
    }
    int pixelsOf(int size) const { return gui::makeFont(QString(), size).pixelSize(); }
};

TEST_F(DashboardWindowTest, TilesAtStartCountTheFoldersAndLists)
{
    touch(u"plugins/a.jar"_s);
    touch(u"plugins/b.zip"_s);
    touch(u"plugins/c.jar.ban"_s);
    touch(u"plugins/readme.txt"_s);
    touch(u"plugins/sub/deep.jar"_s);  // plugins are not looked for in subfolders
    touch(u"mods/x.jar"_s);
    touch(u"mods/sub/y.jar.ban"_s);    // mods are
    QFile tasks(programDir.filePath(u"task.json"_s));
    ASSERT_TRUE(tasks.open(QIODevice::WriteOnly));
    // The second task is paused only by the text in its pause field, which gives one running and
    // one paused task.
    tasks.write(R"([{"id":1,"timer":60,"type":"say a","pause":"25","disposable":"假"},)"
                R"({"id":2,"timer":60,"type":"say b","pause":"[25] 已暂停","disposable":"假"}])");
    // Closing flushes the buffered text, so the whole list is on disk before the window starts.
    tasks.close();

    start();
    // Every file of the plugins folder is listed and counted, the text file too.
    EXPECT_EQ(tile("透明标签_仪表盘插件模组数量")->text(), u"3/1 | 1/1"_s);
    EXPECT_EQ(tile("透明标签_仪表盘插件模组数量")->font().pixelSize(), pixelsOf(12));
    EXPECT_EQ(tile("透明标签_仪表盘计划任务数量")->text(), u"1/1"_s);
    // Only the start is compared, because this test does not set the player limit that follows the
    // slash.
    EXPECT_TRUE(tile("透明标签_仪表盘玩家数据")->text().startsWith(u"0/"_s));
}

TEST_F(DashboardWindowTest, SwitchingToTheDashboardRefreshesEveryTile)
{
    gui::Form& f = start();
    EXPECT_EQ(tile("透明标签_仪表盘插件模组数量")->text(), u"0/0 | 0/0"_s);
    EXPECT_EQ(tile("透明标签_仪表盘计划任务数量")->text(), u"0/0"_s);

    // Together 120 plugin files with 20 banned and 45 mod files with 10 banned, which makes the
    // 14-byte caption that needs the smaller font.
    touchMany(u"plugins"_s, u".jar"_s, 100);
    touchMany(u"plugins"_s, u".jar.ban"_s, 20);
    touchMany(u"mods"_s, u".zip"_s, 35);
    touchMany(u"mods/sub"_s, u".jar.ban"_s, 10);
    // A player online, as the run's player events tell the roster.
    Globals()->players.apply({{PlayerEventKind::Join, u"Steve"_s}});
    f.edit(u"编辑框_游戏玩家上限"_s)->setText(u"20"_s);
    gui::ListView* taskList = f.list(u"超级列表框_计划任务"_s);
    // The rows go straight into the list widget, not into task.json, so the tile has to count what
    // the list shows. Two of the three countdowns carry the paused mark, hence "1/2".
    for (const char* countdown : {"5", "[5] 已暂停", "[1] 已暂停"})
        WriteTaskRow(taskList, taskList->addRow(), {u"1"_s, u"5"_s, u"say"_s, QString::fromUtf8(countdown), u"假"_s});

    showDashboardByClick();
    EXPECT_EQ(tile("透明标签_仪表盘插件模组数量")->text(), u"100/20 | 35/10"_s);
    EXPECT_EQ(tile("透明标签_仪表盘插件模组数量")->font().pixelSize(), pixelsOf(10));
    EXPECT_EQ(tile("透明标签_仪表盘玩家数据")->text(), u"1/20"_s);
    EXPECT_EQ(tile("透明标签_仪表盘计划任务数量")->text(), u"1/2"_s);

    // Back to a short caption: size 12 again; an empty limit leaves the slash alone.
    QDir(programDir.filePath(u"server"_s)).removeRecursively();
    Globals()->players.clear();
    f.edit(u"编辑框_游戏玩家上限"_s)->clear();
    taskList->clearRows();
    showDashboardByClick();
    EXPECT_EQ(tile("透明标签_仪表盘插件模组数量")->text(), u"0/0 | 0/0"_s);
    EXPECT_EQ(tile("透明标签_仪表盘插件模组数量")->font().pixelSize(), pixelsOf(12));
    EXPECT_EQ(tile("透明标签_仪表盘玩家数据")->text(), u"0/"_s);
    EXPECT_EQ(tile("透明标签_仪表盘计划任务数量")->text(), u"0/0"_s);
}

} // namespace
