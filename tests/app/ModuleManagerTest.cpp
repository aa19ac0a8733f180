// The plugin and mod lists of the file-manager page through the real window:
// rows, menus, installing, disabling, enabling, deleting and recycling.
#include "app/ModManager.h"
#include "app/PluginManager.h"

#include "support/FileManagerFixture.h"

#include "files/FileListing.h"
#include "gui/Colour.h"

#include <QBrush>
#include <QDateTime>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Which list a case works on, with its menu.
struct ListCase {
    const char* label;
    bool mods;
    const char* menu;
};
const ListCase kLists[] = {{"plugins", false, "插件管理"}, {"mods", true, "模组管理"}};

class ModuleManagerTest : public FileManagerFixture {
protected:
    gui::ListView* listFor(bool modList) const { return modList ? mods() : plugins(); }
    QAction* item(const char* menu, const char* caption) const
    {
        return form->menuItem(QString::fromUtf8(menu), QString::fromUtf8(caption));
    }
    // Right-clicks the row named `name` (or below the rows) and chooses an item.
    void choose(bool modList, const QString& name, const char* caption)
    {
        gui::ListView* list = listFor(modList);
        QAction* choice = caption ? item(modList ? "模组管理" : "插件管理", caption) : nullptr;
        if (name.isEmpty()) {
            menuChoice = choice;
            QTest::mouseClick(list->viewport(), Qt::RightButton, {}, QPoint(20, list->viewport()->height() - 5));
            menuChoice = nullptr;
            return;
        }
        const int row = rowOf(list, name);
        ASSERT_GE(row, 0) << name.toStdString();
        rightClick(list, list->topLevelItem(row), choice);
    }
    // The text and background colours every cell of the row shows, as
    // Windows colour values; -1 for a cell that shows the list's own.
    static QList<std::pair<qint64, qint64>> rowColours(gui::ListView* list, int row)
    {
        QList<std::pair<qint64, qint64>> shown;
        for (int column = 0; column < 4; ++column) {
            const QModelIndex cell = list->model()->index(row, column);
            const QVariant fg = cell.data(Qt::ForegroundRole);
            const QVariant bg = cell.data(Qt::BackgroundRole);
            shown.append({fg.isValid() ? qint64(gui::toWinColour(fg.value<QBrush>().color())) : -1,
                          bg.isValid() ? qint64(gui::toWinColour(bg.value<QBrush>().color())) : -1});
        }
        return shown;
    }
    void showList(bool modList)
    {
        QTest::mouseClick(form->widget(modList ? u"超级链接框_切换模组管理"_s : u"超级链接框_切换插件管理"_s),
                          Qt::LeftButton);
    }
};

TEST_F(ModuleManagerTest, PluginRowsCaptionAndCount)
{
    standard();
    write(u"plugins/中文 插件.jar"_s, QByteArray(1331, 'z'));
    startOnFiles(0);

    EXPECT_EQ(column(plugins(), 0),
              (QStringList{u"a.jar"_s, u"b.jar.ban"_s, u"C.JAR.BAN"_s, u"readme.txt"_s, u"中文 插件.jar"_s}));
    EXPECT_EQ(column(plugins(), 1), (QStringList{u"532 B"_s, u"22.9 KB"_s, u"1 B"_s, u"0"_s, u"1.29 KB"_s}));
    EXPECT_EQ(column(plugins(), 3), (QStringList{u"启用"_s, u"禁用"_s, u"启用"_s, u"启用"_s, u"启用"_s}));
    QString created;
    ASSERT_TRUE(FormatFileTime(path(u"plugins/a.jar"_s), &created));
    EXPECT_EQ(plugins()->cell(0, 2), created);
    EXPECT_TRUE(QDateTime::fromString(created, u"yyyy-MM-dd HH:mm:ss"_s).isValid()) << created.toStdString();
    EXPECT_EQ(DisabledPluginCount(), 1);
    EXPECT_EQ(caption(), u"文件管理 | 插件 [共5个插件]"_s);
    EXPECT_EQ(filePage(), 0);
    EXPECT_TRUE(linkBold("超级链接框_切换插件管理"));
    EXPECT_FALSE(linkBold("超级链接框_切换模组管理"));
    EXPECT_FALSE(linkBold("超级链接框_切换至目录结构图"));
}

TEST_F(ModuleManagerTest, DisabledRowsAreGreyAndFollowTheirState)
{
    const QList<std::pair<qint64, qint64>> grey(4, {0x808080, 0xFFFFFF});
    const QList<std::pair<qint64, qint64>> black(4, {0x000000, 0xFFFFFF});
    for (const ListCase& l : kLists) {
        SCOPED_TRACE(l.label);
        standard();
        startOnFiles(l.mods ? 1 : 0);
        gui::ListView* list = listFor(l.mods);
        ASSERT_GT(list->rowCount(), 1);
        for (int row = 0; row < list->rowCount(); ++row) {
            SCOPED_TRACE(list->cell(row, 0).toStdString());
            EXPECT_EQ(rowColours(list, row), list->cell(row, 3) == u"禁用"_s ? grey : black);
        }

        // Disabling refills the list: the row turns grey under its new name,
        // and no colour is left on a row that moved.
        const QString name = list->cell(0, 3) == u"启用"_s ? list->cell(0, 0) : list->cell(1, 0);
        choose(l.mods, name, l.mods ? "禁用模组" : "禁用插件");
        for (int row = 0; row < list->rowCount(); ++row) {
            SCOPED_TRACE(list->cell(row, 0).toStdString());
            EXPECT_EQ(rowColours(list, row), list->cell(row, 3) == u"禁用"_s ? grey : black);
        }
        EXPECT_EQ(rowColours(list, rowOf(list, name + u".ban"_s)), grey);
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
        ASSERT_TRUE(QDir(server).removeRecursively());
    }
}

TEST_F(ModuleManagerTest, ModRowsKeepTheirSubfolderAndTheLoopEnds)
{
    standard();
    startOnFiles(1);
    EXPECT_EQ(column(mods(), 0), (QStringList{u"pack.zip"_s, u"top.jar"_s, u"sub/x.jar"_s, u"sub/y.jar.ban"_s}));
    EXPECT_EQ(column(mods(), 3), (QStringList{u"启用"_s, u"启用"_s, u"启用"_s, u"禁用"_s}));
    EXPECT_EQ(DisabledModCount(), 1);
    EXPECT_EQ(caption(), u"文件管理 | 模组 [共4个模组]"_s);
    EXPECT_EQ(filePage(), 1);
    EXPECT_TRUE(linkBold("超级链接框_切换模组管理"));
    EXPECT_FALSE(linkBold("超级链接框_切换插件管理"));
}

TEST_F(ModuleManagerTest, EmptyOrMissingFolderShowsTheEmptyPage)
{
    struct Case {
        bool mods;
        bool folderExists;
        const char* caption;
    };
    const Case cases[] = {
        {false, true, "文件管理 | 插件 [无插件文件]"},
        {false, false, "文件管理 | 插件 [无插件文件]"},
        {true, true, "文件管理 | 模组 [无模组文件]"},
        {true, false, "文件管理 | 模组 [无模组文件]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        SCOPED_TRACE(c.folderExists);
        folder(u"plugins"_s);
        folder(u"mods/empty"_s);  // a subfolder without files is no mod
        if (!c.folderExists) {
            ASSERT_TRUE(QDir(path(c.mods ? u"mods"_s : u"plugins"_s)).removeRecursively());
        }
        startOnFiles(c.mods ? 1 : 0);
        EXPECT_EQ(listFor(c.mods)->rowCount(), 0);
        EXPECT_EQ(filePage(), 3);
        EXPECT_EQ(caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.mods ? DisabledModCount() : DisabledPluginCount(), 0);
        EXPECT_FALSE(linkBold("超级链接框_切换插件管理"));
        EXPECT_FALSE(linkBold("超级链接框_切换模组管理"));
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
    }
}

TEST_F(ModuleManagerTest, MenuStatesFollowTheRow)
{
    standard();
    startOnFiles(0);
    struct Case {
        const char* name;  // "" : below the rows
        bool remove, unban, ban;
    };
    const Case cases[] = {
        {"a.jar", true, false, true},
        {"b.jar.ban", true, true, false},
        {"C.JAR.BAN", true, false, true},  // the mark is case-sensitive
        {"", false, false, false},         // no row: only adding is offered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menus.clear();
        choose(false, QString::fromUtf8(c.name), nullptr);
        EXPECT_EQ(menus, QStringList{u"插件管理"_s});
        EXPECT_TRUE(item("插件管理", "添加插件")->isEnabled());
        EXPECT_EQ(item("插件管理", "删除插件")->isEnabled(), c.remove);
        EXPECT_EQ(item("插件管理", "解禁插件")->isEnabled(), c.unban);
        EXPECT_EQ(item("插件管理", "禁用插件")->isEnabled(), c.ban);
        EXPECT_EQ(item("插件管理", "移动插件至回收站")->isEnabled(), c.remove);
    }
}

TEST_F(ModuleManagerTest, DisableAndEnableRoundTripInPlace)
{
    for (const ListCase& l : kLists) {
        SCOPED_TRACE(l.label);
        standard();
        write(u"plugins/我的 插件.jar"_s, "mine");
        write(u"mods/sub/我的 模组.jar"_s, "mine");
        startOnFiles(l.mods ? 1 : 0);
        const QString name = l.mods ? u"sub/我的 模组.jar"_s : u"我的 插件.jar"_s;
        const QString file = (l.mods ? u"mods/"_s : u"plugins/"_s) + name;
        const char* ban = l.mods ? "禁用模组" : "禁用插件";
        const char* unban = l.mods ? "解禁模组" : "解禁插件";

        choose(l.mods, name, ban);
        EXPECT_FALSE(exists(file));
        EXPECT_EQ(read(file + u".ban"_s), "mine");
        const int row = rowOf(listFor(l.mods), name + u".ban"_s);
        ASSERT_GE(row, 0);
        EXPECT_EQ(listFor(l.mods)->cell(row, 3), u"禁用"_s);
        EXPECT_EQ(l.mods ? DisabledModCount() : DisabledPluginCount(), 2);

        choose(l.mods, name + u".ban"_s, unban);
        EXPECT_EQ(read(file), "mine");
        EXPECT_FALSE(exists(file + u".ban"_s));
        EXPECT_EQ(l.mods ? DisabledModCount() : DisabledPluginCount(), 1);
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_TRUE(balloons().isEmpty());
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
        ASSERT_TRUE(QDir(server).removeRecursively());
    }
}

TEST_F(ModuleManagerTest, RenameOntoAnExistingFileIsRefused)
{
    standard();
    write(u"plugins/a.jar.ban"_s, "old disabled");
    write(u"plugins/b.jar"_s, "new enabled");
    startOnFiles(0);
    choose(false, u"a.jar"_s, "禁用插件");
    choose(false, u"b.jar.ban"_s, "解禁插件");
    EXPECT_EQ(messageTexts(), (QStringList{u"无法禁用插件 a.jar：已存在同名文件 a.jar.ban"_s,
                                           u"无法解禁插件 b.jar.ban：已存在同名文件 b.jar"_s}));
    EXPECT_EQ(messages.value(0).icon, gui::MsgIcon::Warning);
    EXPECT_EQ(read(u"plugins/a.jar"_s), QByteArray(532, 'a'));
    EXPECT_EQ(read(u"plugins/a.jar.ban"_s), "old disabled");
    EXPECT_EQ(read(u"plugins/b.jar"_s), "new enabled");
    EXPECT_EQ(read(u"plugins/b.jar.ban"_s), QByteArray(23450, 'b'));
}

TEST_F(ModuleManagerTest, ChangesAreRefusedWhileTheServerRuns)
{
    struct Case {
        const ListCase& list;
        const char* row;
        const char* item;
        const char* message;  // a message box, OK button, no icon
        const char* balloon;  // or a warning balloon titled "错误"
    };
    const Case cases[] = {
        {kLists[0], "a.jar", "禁用插件", "开服状态下无法禁用插件！", nullptr},
        {kLists[0], "b.jar.ban", "解禁插件", "开服状态下无法解禁插件！", nullptr},
        {kLists[0], "a.jar", "删除插件", nullptr, "开服状态下无法删除插件"},
        {kLists[0], "a.jar", "移动插件至回收站", nullptr, "开服状态下无法删除插件"},
        {kLists[1], "top.jar", "禁用模组", "开服状态下无法禁用模组！", nullptr},
        {kLists[1], "sub/y.jar.ban", "解禁模组", "开服状态下无法解禁模组！", nullptr},
        {kLists[1], "top.jar", "删除模组", nullptr, "开服状态下无法删除模组"},
        {kLists[1], "sub/x.jar", "移动模组至回收站", nullptr, "开服状态下无法删除模组"},
    };
    standard();
    gui::Form& f = startOnFiles(0);
    reportServer(true, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        if (c.list.mods != (f.tab(u"选择夹_文件管理"_s)->currentIndex() == 1))
            showList(c.list.mods);
        messages.clear();
        const int balloonsBefore = int(balloons().size());
        choose(c.list.mods, QString::fromUtf8(c.row), c.item);
        if (c.message) {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(messages[0].buttons, gui::MsgButtons::Ok);
            EXPECT_EQ(messages[0].icon, gui::MsgIcon::None);
            EXPECT_EQ(messages[0].title, u"信息："_s);
            EXPECT_EQ(balloons().size(), balloonsBefore);
        } else {
            EXPECT_TRUE(messages.isEmpty());
            ASSERT_EQ(balloons().size(), balloonsBefore + 1);
            EXPECT_EQ(balloons().last().title, u"错误"_s);
            EXPECT_EQ(balloons().last().text, QString::fromUtf8(c.balloon));
            EXPECT_EQ(balloons().last().kind, 2);
        }
    }
    for (const char* file : {"plugins/a.jar", "plugins/b.jar.ban", "mods/top.jar", "mods/sub/x.jar", "mods/sub/y.jar.ban"})
        EXPECT_TRUE(exists(QString::fromUtf8(file))) << file;
    EXPECT_FALSE(QFileInfo::exists(dataHome));
}

TEST_F(ModuleManagerTest, DeleteAndRecycleSayDoneOnlyWhenDone)
{
    standard();
    write(u"plugins/中文 插件.jar"_s);
    startOnFiles(0);
    choose(false, u"a.jar"_s, "删除插件");
    choose(false, u"中文 插件.jar"_s, "移动插件至回收站");
    // A file that vanished after the list was filled.
    ASSERT_TRUE(QFile::remove(path(u"plugins/readme.txt"_s)));
    choose(false, u"readme.txt"_s, "删除插件");

    EXPECT_EQ(balloonTexts(), (QStringList{u"提示: 插件 a.jar 已成功删除"_s, u"提示: 插件 中文 插件.jar 已被移动至回收站内"_s}));
    EXPECT_EQ(messageTexts(), QStringList{u"插件 readme.txt 删除失败"_s});
    EXPECT_FALSE(exists(u"plugins/a.jar"_s));
    EXPECT_FALSE(exists(u"plugins/中文 插件.jar"_s));
    EXPECT_TRUE(QFileInfo(trash(u"files/中文 插件.jar"_s)).isFile());
    EXPECT_TRUE(QFileInfo(trash(u"info/中文 插件.jar.trashinfo"_s)).isFile());
    EXPECT_EQ(column(plugins(), 0), (QStringList{u"b.jar.ban"_s, u"C.JAR.BAN"_s}));

    // A mod in a subfolder is recycled from there.
    showList(true);
    choose(true, u"sub/x.jar"_s, "移动模组至回收站");
    EXPECT_EQ(balloonTexts().last(), u"提示: 模组 sub/x.jar 已被移动至回收站内"_s);
    EXPECT_FALSE(exists(u"mods/sub/x.jar"_s));
    EXPECT_TRUE(QFileInfo(trash(u"files/x.jar"_s)).isFile());
}

TEST_F(ModuleManagerTest, WithoutARowNothingChanges)
{
    standard();
    startOnFiles(0);
    plugins()->clearSelection();
    for (const char* caption : {"删除插件", "移动插件至回收站", "禁用插件", "解禁插件"}) {
        item("插件管理", caption)->setEnabled(true);
        item("插件管理", caption)->trigger();
    }
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(balloons().isEmpty());
    EXPECT_TRUE(QFileInfo(path(u"plugins"_s)).isDir());
    EXPECT_EQ(plugins()->rowCount(), 4);
    EXPECT_FALSE(QFileInfo::exists(dataHome));
}

TEST_F(ModuleManagerTest, InstallCopiesOnlyJarFilesAndCountsWhatWasCopied)
{
    struct Case {
        const ListCase& list;
        QStringList chosen;
        QStringList balloons;
        QStringList installed;  // below the list's folder
    };
    const Case cases[] = {
        {kLists[0], {u"ViaVersion-5.0.jar"_s}, {u"提示: 插件 ViaVersion-5.0 已成功安装"_s}, {u"ViaVersion-5.0.jar"_s}},
        {kLists[0], {u"一 号.jar"_s, u"b.jar"_s, u"c.jar"_s}, {u"提示: 本次成功安装 3 个插件"_s},
         {u"一 号.jar"_s, u"b.jar"_s, u"c.jar"_s}},
        // An upper-case extension is no plugin: nothing copied, nothing said.
        {kLists[0], {u"Upper.JAR"_s}, {}, {}},
        {kLists[0], {u"Upper.JAR"_s, u"d.jar"_s}, {u"提示: 插件 d 已成功安装"_s}, {u"d.jar"_s}},
        {kLists[1], {u"pack.zip"_s}, {}, {}},
        {kLists[1], {u"mod.jar"_s, u"other.zip"_s}, {u"提示: 模组 mod 已成功安装"_s}, {u"mod.jar"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.join(u", "_s).toStdString());
        startOnFiles(c.list.mods ? 1 : 0);
        fileAnswer.clear();
        for (const QString& name : c.chosen)
            fileAnswer << outsideFile(name, name.toUtf8());
        fileRequests.clear();
        choose(c.list.mods, QString(), c.list.mods ? "添加模组" : "添加插件");
        ASSERT_EQ(fileRequests.size(), 1);
        EXPECT_EQ(fileRequests[0].title, c.list.mods ? u"[Quillorn] Velmoor - 选择模组 (支持多选)"_s
                                                     : u"[Quillorn] Velmoor - 选择插件 (支持多选)"_s);
        EXPECT_EQ(fileRequests[0].filter, c.list.mods ? u"模组文件(*.jar;*.zip) (*.jar *.zip)"_s
                                                      : u"插件文件(*.jar) (*.jar)"_s);
        EXPECT_TRUE(fileRequests[0].multiple);
        EXPECT_EQ(balloonTexts(), c.balloons);
        const QString folder = c.list.mods ? u"mods"_s : u"plugins"_s;
        EXPECT_EQ(QDir(path(folder)).entryList(QDir::Files, QDir::Name), [&] {
            QStringList sorted = c.installed;
            sorted.sort();
            return sorted;
        }());
        for (const QString& name : c.installed)
            EXPECT_EQ(read(folder + u'/' + name), name.toUtf8());
        EXPECT_EQ(listFor(c.list.mods)->rowCount(), c.installed.size());
        EXPECT_TRUE(messages.isEmpty());
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
        QDir(server).removeRecursively();
    }
}

TEST_F(ModuleManagerTest, InstallReportsFailuresAndKeepsTheOldFile)
{
    standard();
    startOnFiles(0);
    // The same file chosen from the folder itself stays as it is.
    fileAnswer = {path(u"plugins/a.jar"_s), outsideFile(u"gone.jar"_s)};
    ASSERT_TRUE(QFile::remove(fileAnswer[1]));
    choose(false, u"a.jar"_s, "添加插件");
    EXPECT_EQ(read(u"plugins/a.jar"_s), QByteArray(532, 'a'));
    EXPECT_TRUE(balloons().isEmpty());
    EXPECT_EQ(messageTexts(), QStringList{u"插件 gone.jar 安装失败"_s});
    EXPECT_EQ(messages[0].icon, gui::MsgIcon::Warning);

    // The mods folder cannot be made: a file has its name.
    ASSERT_TRUE(QDir(path(u"mods"_s)).removeRecursively());
    write(u"mods"_s, "not a folder");
    showList(true);
    messages.clear();
    fileAnswer = {outsideFile(u"m.jar"_s)};
    choose(true, QString(), "添加模组");
    EXPECT_EQ(messageTexts(), QStringList{u"模组 m.jar 安装失败"_s});
    EXPECT_TRUE(balloons().isEmpty());
    EXPECT_EQ(read(u"mods"_s), "not a folder");
}

TEST_F(ModuleManagerTest, ChangesInAReadOnlyFolderAreReported)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root changes files whatever their folder's permissions";
    standard();
    startOnFiles(0);
    struct Case {
        const char* row;
        const char* item;
        const char* message;
    };
    const Case cases[] = {
        {"a.jar", "禁用插件", "无法禁用插件 a.jar"},
        {"b.jar.ban", "解禁插件", "无法解禁插件 b.jar.ban"},
        {"a.jar", "删除插件", "插件 a.jar 删除失败"},
        {"a.jar", "移动插件至回收站", "插件 a.jar 未能移动至回收站"},
        {"a.jar", "添加插件", "插件 new.jar 安装失败"},
    };
    fileAnswer = {outsideFile(u"new.jar"_s)};
    const QString folder = path(u"plugins"_s);
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        messages.clear();
        choose(false, QString::fromUtf8(c.row), c.item);
        EXPECT_EQ(messageTexts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(messages.value(0).icon, gui::MsgIcon::Warning);
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(balloons().isEmpty());
    EXPECT_EQ(column(plugins(), 0), (QStringList{u"a.jar"_s, u"b.jar.ban"_s, u"C.JAR.BAN"_s, u"readme.txt"_s}));
}

TEST_F(ModuleManagerTest, AStaleListChangesNothingThroughALink)
{
    standard();
    startOnFiles(0);
    // Elsewhere lies a folder with the names the list shows; plugins/ gives
    // way to a link to it after the list was filled.
    for (const char* name : {"a.jar", "b.jar.ban"})
        writeFileAt(outside.filePath(QString::fromUtf8(name)), "keep");
    ASSERT_TRUE(QDir(server).rename(u"plugins"_s, u"plugins.orig"_s));
    link(u"plugins"_s, outside.path());
    const QString refused = u"：路径中的 plugins 是链接，可能指向服务器文件夹以外"_s;
    struct Case {
        const char* row;
        const char* item;
        QString message;
    };
    const Case cases[] = {
        {"a.jar", "禁用插件", u"已拒绝禁用插件 a.jar"_s + refused},
        {"b.jar.ban", "解禁插件", u"已拒绝解禁插件 b.jar.ban"_s + refused},
        {"a.jar", "删除插件", u"已拒绝删除插件 a.jar"_s + refused},
        {"a.jar", "移动插件至回收站", u"已拒绝将插件 a.jar 移动至回收站"_s + refused},
        {"a.jar", "添加插件", u"已拒绝安装插件 new.jar"_s + refused},
    };
    fileAnswer = {outsideFile(u"chosen/new.jar"_s)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The list keeps showing the rows it was filled with.
        plugins()->clear();
        for (const char* name : {"a.jar", "b.jar.ban"})
            plugins()->addRow(QString::fromUtf8(name));
        messages.clear();
        choose(false, QString::fromUtf8(c.row), c.item);
        EXPECT_EQ(messageTexts(), QStringList{c.message});
        EXPECT_EQ(messages.value(0).icon, gui::MsgIcon::Warning);
    }
    EXPECT_TRUE(balloons().isEmpty());
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{u"a.jar"_s, u"b.jar.ban"_s}));
    EXPECT_EQ(readFileAt(outside.filePath(u"a.jar"_s)), "keep");
    EXPECT_EQ(readFileAt(outside.filePath(u"b.jar.ban"_s)), "keep");
    EXPECT_FALSE(QFileInfo::exists(dataHome));
}

TEST_F(ModuleManagerTest, InstallLinksOfTheEmptyPageAndCancel)
{
    startOnFiles(0);
    ASSERT_EQ(filePage(), 3);
    fileAnswer.clear();
    QTest::mouseClick(form->widget(u"超级链接框_安装插件"_s), Qt::LeftButton);
    ASSERT_EQ(fileRequests.size(), 1);
    EXPECT_TRUE(balloons().isEmpty());
    EXPECT_EQ(filePage(), 3);
    EXPECT_FALSE(QFileInfo::exists(path(u"plugins"_s)));

    fileAnswer = {outsideFile(u"first mod.jar"_s)};
    QTest::mouseClick(form->widget(u"超级链接框_安装模组"_s), Qt::LeftButton);
    EXPECT_EQ(fileRequests.size(), 2);
    EXPECT_EQ(balloonTexts(), QStringList{u"提示: 模组 first mod 已成功安装"_s});
    EXPECT_EQ(filePage(), 1);
    EXPECT_EQ(column(mods(), 0), QStringList{u"first mod.jar"_s});
    EXPECT_EQ(caption(), u"文件管理 | 模组 [共1个模组]"_s);
}

} // namespace
