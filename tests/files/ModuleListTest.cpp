/*
 * Lists the plugin and mod folders of a prepared server folder and compares the rows, then checks
 * the view and menu values that follow from them. Plugins come from their folder alone, mods from
 * its subfolders too, and the links leading back up must add no rows. The view depends only on the
 * kind of list and the number of rows, and the menu only on the selected row, so the last two
 * tests need no files.
 */
#include "files/ModuleList.h"

#include "files/FileListing.h"
#include "files/ServerFolderFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ModuleListTest : public ServerFolderFixture {};

TEST_F(ModuleListTest, PluginRowsStatusesAndCounts)
{
    standard();
    const ModuleListing listing = ListModules(kPluginList, server);

    struct Row {
        QString name;
        QString size;
        bool disabled;
    };
    // The mark is case-sensitive: C.JAR.BAN counts as enabled. Neither the link
    // loop nor the file in a subfolder is a plugin.
    const Row expected[] = {
        {u"a.jar"_s, u"532 B"_s, false},
        {u"b.jar.ban"_s, u"22.9 KB"_s, true},
        {u"C.JAR.BAN"_s, u"1 B"_s, false},
        {u"readme.txt"_s, u"0"_s, false},
    };
    // Rows are compared by position, so their order matters too: C.JAR.BAN follows b.jar.ban,
    // whatever its case. A different number of rows stops the test before expected is read past
    // its end.
    ASSERT_EQ(listing.rows.size(), std::size(expected));
    for (int i = 0; i < listing.rows.size(); ++i) {
        const ModuleRow& row = listing.rows[i];
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_EQ(row.name, expected[i].name);
        // 23450 bytes are 23450 / 1024 = 22.90, shown as 22.9 KB. An empty file shows "0" without
        // a unit.
        EXPECT_EQ(row.sizeText, expected[i].size);
        EXPECT_EQ(row.disabled, expected[i].disabled);
        EXPECT_EQ(ModuleStatusText(row.disabled), expected[i].disabled ? u"禁用"_s : u"启用"_s);
        EXPECT_EQ(ModuleRowTextColour(row.disabled), expected[i].disabled ? 0x808080u : 0x000000u);
        // File times differ from run to run, so the expected text is made from the file itself.
        QString creation;
        ASSERT_TRUE(FormatFileTime(path(u"plugins/"_s + row.name), &creation));
        EXPECT_EQ(row.installTime, creation);
    }
    EXPECT_EQ(listing.disabledCount, 1);

    const FileManagerView view = ModuleListView(kPluginList, int(listing.rows.size()));
    EXPECT_EQ(view, (FileManagerView{0, u"文件管理 | 插件 [共4个插件]"_s, true, false, false}));
}

TEST_F(ModuleListTest, ModRowsKeepTheirPathBelowTheModsFolder)
{
    standard();
    const ModuleListing listing = ListModules(kModList, server);
    QStringList names;
    for (const ModuleRow& row : listing.rows)
        names << row.name;
    // Files directly in mods/ come before those in sub/. Following the link sub/again, which leads
    // back to mods/, would list them again.
    EXPECT_EQ(names, (QStringList{u"pack.zip"_s, u"top.jar"_s, u"sub/x.jar"_s, u"sub/y.jar.ban"_s}));
    // 1331 / 1024 = 1.2998: the digits after the second are cut off, not rounded up to 1.30.
    EXPECT_EQ(listing.rows[1].sizeText, u"1.29 KB"_s);
    // A disabled mod in a subfolder counts like one in the folder itself.
    EXPECT_EQ(listing.disabledCount, 1);
    EXPECT_EQ(ModuleListView(kModList, int(listing.rows.size())),
              (FileManagerView{1, u"文件管理 | 模组 [共4个模组]"_s, false, true, false}));
}

TEST_F(ModuleListTest, EmptyOrMissingFolderShowsTheEmptyPage)
{
    folder(u"plugins"_s);
    const ModuleListing plugins = ListModules(kPluginList, server);
    EXPECT_TRUE(plugins.rows.isEmpty());
    EXPECT_EQ(plugins.disabledCount, 0);
    EXPECT_EQ(ModuleListView(kPluginList, 0),
              (FileManagerView{3, u"文件管理 | 插件 [无插件文件]"_s, false, false, false}));

    // The mods folder was never created here; it gives the same result as an empty one.
    EXPECT_TRUE(ListModules(kModList, server).rows.isEmpty());
    EXPECT_EQ(ModuleListView(kModList, 0), (FileManagerView{3, u"文件管理 | 模组 [无模组文件]"_s, false, false, false}));
}

TEST(FileManagerViews, TreeViewBoldOnlyWithNodes)
{
    EXPECT_EQ(DirectoryTreeView(5), (FileManagerView{2, u"文件管理 | 目录结构 [右键项管理]"_s, false, false, true}));
    EXPECT_EQ(DirectoryTreeView(0), (FileManagerView{3, u"文件管理 | 目录结构 [右键项管理]"_s, false, false, false}));
}

TEST(ModuleMenu, ItemStatesFollowTheSelectedRow)
{
    ModuleRow enabled{u"a.jar"_s, u"532 B"_s, u""_s, false};
    ModuleRow disabled{u"b.jar.ban"_s, u"1 B"_s, u""_s, true};
    EXPECT_EQ(ModuleMenuStateFor(&enabled), (ModuleMenuState{true, true, false, true, true}));
    // The third and fourth flags change places with the row's state, so exactly one of the two is
    // set for any row.
    EXPECT_EQ(ModuleMenuStateFor(&disabled), (ModuleMenuState{true, true, true, false, true}));
    // No row: only adding is offered.
    EXPECT_EQ(ModuleMenuStateFor(nullptr), (ModuleMenuState{true, false, false, false, false}));
}

} // namespace
