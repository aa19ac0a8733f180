// The main tab control's page changes and the refresh button of the
// file-manager page, through the real window.
#include "app/FileManagerPage.h"

#include "support/Accessibility.h"
#include "support/FileManagerFixture.h"

#include "gui/widgets/Hyperlink.h"
#include "gui/widgets/PictureButton.h"
#include "gui/widgets/StatusBar.h"

#include <QCheckBox>
#include <QTabBar>

using namespace Qt::StringLiterals;

namespace {

class FileManagerPageTest : public FileManagerFixture {
protected:
    // Chooses a page of the main tab control through its tab strip.
    void clickMainTab(int page)
    {
        gui::TabControl* tabs = form->tab(u"选择夹_主要"_s);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(page).center());
        ASSERT_EQ(tabs->currentIndex(), page);
    }
    void leaveAndComeBack()
    {
        clickMainTab(4);
        clickMainTab(3);
    }
    QCheckBox* treeButtons() const { return form->checkBox(u"选择框_结构图显示加减框"_s); }
};

TEST_F(FileManagerPageTest, ShowingTheFilePageRefreshesTheViewThatShows)
{
    struct Case {
        int view;
        bool treeButtonsShown;
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.view);
        standard();
        startOnFiles(c.view);
        write(u"plugins/new 插件.jar"_s);
        write(u"mods/new 模组.jar"_s);
        treeButtons()->setVisible(!c.treeButtonsShown);
        leaveAndComeBack();
        EXPECT_EQ(rowOf(plugins(), u"new 插件.jar"_s) >= 0, c.view == 0);
        EXPECT_EQ(rowOf(mods(), u"new 模组.jar"_s) >= 0, c.view == 1);
        EXPECT_EQ(node(u"plugins/new 插件.jar"_s) != nullptr, c.view == 2);
        EXPECT_EQ(filePage(), c.view);
        EXPECT_EQ(!treeButtons()->isHidden(), c.treeButtonsShown);
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
        ASSERT_TRUE(QDir(server).removeRecursively());
    }
}

// The three view links work for a screen reader's press as for a click: each
// shows and fills its view and is remembered; the reader finds them as links.
TEST_F(FileManagerPageTest, ViewLinksSwitchOnAnAccessiblePress)
{
    standard();
    startOnFiles(0);
    const std::pair<const char*, int> links[] = {
        {"超级链接框_切换至目录结构图", 2}, {"超级链接框_切换模组管理", 1}, {"超级链接框_切换插件管理", 0}};
    for (const auto& [name, view] : links) {
        SCOPED_TRACE(name);
        const QString added = u"new "_s + QString::number(view) + u".jar"_s;
        write(u"plugins/"_s + added);
        write(u"mods/"_s + added);
        gui::Hyperlink* link = form->link(QString::fromUtf8(name));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(link);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Link);
        ASSERT_TRUE(pressThroughAccessibility(link));
        EXPECT_EQ(filePage(), view);
        EXPECT_TRUE(readConfig().contains("FilePage=" + QByteArray::number(view))) << readConfig().toStdString();
        EXPECT_EQ(rowOf(plugins(), added) >= 0, view == 0);
        EXPECT_EQ(rowOf(mods(), added) >= 0, view == 1);
        EXPECT_EQ(node(u"plugins/"_s + added) != nullptr, view == 2);
    }
}

TEST_F(FileManagerPageTest, RefreshButtonRefillsTheViewAndLeavesTheBoxAlone)
{
    standard();
    startOnFiles(1);
    write(u"mods/later.jar"_s);
    ASSERT_LT(rowOf(mods(), u"later.jar"_s), 0);
    treeButtons()->setVisible(true);
    QTest::mouseClick(form->pictureButton(u"图形按钮_刷新文件管理列表"_s), Qt::LeftButton);
    EXPECT_GE(rowOf(mods(), u"later.jar"_s), 0);
    EXPECT_EQ(caption(), u"文件管理 | 模组 [共5个模组]"_s);
    EXPECT_FALSE(treeButtons()->isHidden());

    // The empty page refreshes nothing.
    form->tab(u"选择夹_文件管理"_s)->setCurrentIndex(3);
    write(u"mods/even later.jar"_s);
    QTest::mouseClick(form->pictureButton(u"图形按钮_刷新文件管理列表"_s), Qt::LeftButton);
    EXPECT_LT(rowOf(mods(), u"even later.jar"_s), 0);
    EXPECT_EQ(filePage(), 3);
}

TEST_F(FileManagerPageTest, OtherPagesBringTheirOwnContentUpToDate)
{
    standard();
    startOnFiles(0);
    // Dashboard: the counts follow the folders.
    write(u"plugins/more.jar.ban"_s);
    clickMainTab(0);
    EXPECT_EQ(form->label(u"透明标签_仪表盘插件模组数量"_s)->text(), u"3/2 | 3/1"_s);

    // Resource page: the welcome text comes back to the status bar.
    gui::StatusBar* bar = form->statusBar(u"状态条_信息"_s);
    bar->setSectionText(1, u"某条旧消息"_s);
    clickMainTab(7);
    EXPECT_EQ(bar->sectionText(1), u"欢迎使用 Velmoor 开服器，祝您开服愉快！"_s);
}

// The dashboard's tile follows the plugin and mod folders as the lists change
// them, and listing the folders for the dashboard leaves the view of the
// file-manager page as the page last showed it.
TEST_F(FileManagerPageTest, TheDashboardFollowsTheListsAndLeavesTheirViewAlone)
{
    standard();
    startOnFiles(0);
    QLabel* tile = form->label(u"透明标签_仪表盘插件模组数量"_s);
    EXPECT_EQ(tile->text(), u"3/1 | 3/1"_s);
    rightClick(plugins(), plugins()->topLevelItem(rowOf(plugins(), u"a.jar"_s)),
               form->menuItem(u"插件管理"_s, u"禁用插件"_s));
    EXPECT_TRUE(exists(u"plugins/a.jar.ban"_s));
    EXPECT_EQ(tile->text(), u"2/2 | 3/1"_s);

    QTest::mouseClick(form->widget(u"超级链接框_切换至目录结构图"_s), Qt::LeftButton);
    ASSERT_EQ(filePage(), 2);
    write(u"mods/later.jar"_s);
    clickMainTab(0);
    EXPECT_EQ(tile->text(), u"2/2 | 4/1"_s);
    EXPECT_GE(rowOf(mods(), u"later.jar"_s), 0);
    EXPECT_EQ(filePage(), 2);
    EXPECT_EQ(caption(), u"文件管理 | 目录结构 [右键项管理]"_s);
    EXPECT_TRUE(linkBold("超级链接框_切换至目录结构图"));
    EXPECT_FALSE(linkBold("超级链接框_切换插件管理"));
    EXPECT_FALSE(linkBold("超级链接框_切换模组管理"));
}

} // namespace
