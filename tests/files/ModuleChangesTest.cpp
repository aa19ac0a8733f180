/*
 * Disables, enables, deletes, recycles and installs plugins and mods in a temporary server folder,
 * then checks both the returned result and what is on disk. Disabling appends ".ban" to the file
 * name and enabling takes it off again, so both are renames within one folder. A single change
 * returns a done flag and an error text; an install returns the installed names and a list of
 * errors, and its balloon text is made from that result. The tests that look into the trash first
 * point XDG_DATA_HOME at a temporary folder, so that the user's own trash stays out of it.
 */
#include "files/ModuleChanges.h"

#include "files/ServerFolderFixture.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ModuleChangesTest : public ServerFolderFixture {};

TEST(ModuleRefusals, EveryChangeButInstallingIsRefusedWhileRunning)
{
    struct Case {
        const ModuleListKind* kind;
        ModuleAction action;
        QString text;
        bool balloon;
    };
    const Case cases[] = {
        {&kPluginList, ModuleAction::Disable, u"开服状态下无法禁用插件！"_s, false},
        {&kPluginList, ModuleAction::Enable, u"开服状态下无法解禁插件！"_s, false},
        {&kPluginList, ModuleAction::Delete, u"开服状态下无法删除插件"_s, true},
        {&kPluginList, ModuleAction::Recycle, u"开服状态下无法删除插件"_s, true},
        {&kModList, ModuleAction::Disable, u"开服状态下无法禁用模组！"_s, false},
        {&kModList, ModuleAction::Enable, u"开服状态下无法解禁模组！"_s, false},
        {&kModList, ModuleAction::Delete, u"开服状态下无法删除模组"_s, true},
        {&kModList, ModuleAction::Recycle, u"开服状态下无法删除模组"_s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const std::optional<ModuleRefusal> refusal = RefuseWhileRunning(*c.kind, c.action, true);
        // This has to stop the test, because the lines below dereference the optional.
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->text, c.text);
        EXPECT_EQ(refusal->balloon, c.balloon);
        // Only deleting and recycling are refused with a balloon, and only a balloon has a title;
        // the other two must leave it empty.
        EXPECT_EQ(refusal->balloonTitle, c.balloon ? u"错误"_s : u""_s);
        // An empty optional means the change may go ahead, as it must for each case once the
        // server is stopped.
        EXPECT_FALSE(RefuseWhileRunning(*c.kind, c.action, false).has_value());
    }
    EXPECT_FALSE(RefuseWhileRunning(kPluginList, ModuleAction::Install, true).has_value());
    EXPECT_FALSE(RefuseWhileRunning(kModList, ModuleAction::Install, true).has_value());
}

TEST_F(ModuleChangesTest, DisableAndEnableRoundTrip)
{
    standard();
    // The bytes are kept from before the first rename, so that both directions can be compared
    // with them.
    const QByteArray content = read(u"plugins/a.jar"_s);
    EXPECT_TRUE(DisableModule(kPluginList, server, u"a.jar"_s).done);
    EXPECT_FALSE(exists(u"plugins/a.jar"_s));
    EXPECT_EQ(read(u"plugins/a.jar.ban"_s), content);
    // The folder starts with one disabled plugin, b.jar.ban, so disabling a.jar makes two.
    // C.JAR.BAN does not count, as the mark is matched by case.
    EXPECT_EQ(ListModules(kPluginList, server).disabledCount, 2);

    EXPECT_TRUE(EnableModule(kPluginList, server, u"a.jar.ban"_s).done);
    EXPECT_FALSE(exists(u"plugins/a.jar.ban"_s));
    EXPECT_EQ(read(u"plugins/a.jar"_s), content);

    // A mod in a subfolder is renamed where it lies.
    EXPECT_TRUE(DisableModule(kModList, server, u"sub/x.jar"_s).done);
    EXPECT_TRUE(exists(u"mods/sub/x.jar.ban"_s));
    EXPECT_FALSE(exists(u"mods/x.jar.ban"_s));
    EXPECT_TRUE(EnableModule(kModList, server, u"sub/x.jar.ban"_s).done);
    EXPECT_TRUE(exists(u"mods/sub/x.jar"_s));
}

TEST_F(ModuleChangesTest, RenameNeverReplacesAFile)
{
    // With both names present, either rename would land on an existing file. A plain POSIX
    // rename() replaces its target without a word, so the two files get different contents to show
    // afterwards that each one survived.
    write(u"plugins/x.jar"_s, "new");
    write(u"plugins/x.jar.ban"_s, "old");
    const ModuleChange disable = DisableModule(kPluginList, server, u"x.jar"_s);
    EXPECT_FALSE(disable.done);
    EXPECT_EQ(disable.error, u"无法禁用插件 x.jar：已存在同名文件 x.jar.ban"_s);
    const ModuleChange enable = EnableModule(kPluginList, server, u"x.jar.ban"_s);
    EXPECT_FALSE(enable.done);
    EXPECT_EQ(enable.error, u"无法解禁插件 x.jar.ban：已存在同名文件 x.jar"_s);
    EXPECT_EQ(read(u"plugins/x.jar"_s), "new");
    EXPECT_EQ(read(u"plugins/x.jar.ban"_s), "old");

    // A file that went away in the meantime is reported, not passed over.
    const ModuleChange gone = DisableModule(kPluginList, server, u"gone.jar"_s);
    EXPECT_FALSE(gone.done);
    EXPECT_EQ(gone.error, u"无法禁用插件 gone.jar"_s);
}

TEST_F(ModuleChangesTest, NoRowOrANameOutsideTheFolderDoesNothing)
{
    standard();
    // The empty name stands for no selected row; the others lead out of plugins/. "../paper.jar"
    // names a file that standard() really creates, so the check for paper.jar below would notice
    // if it were touched.
    for (const QString& name : {u""_s, u".."_s, u"../paper.jar"_s, u"/etc/hostname"_s}) {
        SCOPED_TRACE(name.toStdString());
        for (const ModuleChange& change :
             {DisableModule(kPluginList, server, name), DeleteModule(kPluginList, server, name),
              RecycleModule(kPluginList, server, name)}) {
            EXPECT_FALSE(change.done);
            // Such a name gives no error text either, unlike a file that has gone missing, which
            // is reported by name.
            EXPECT_TRUE(change.error.isEmpty());
        }
    }
    // Disabling a disabled row or enabling an enabled one changes nothing.
    EXPECT_FALSE(DisableModule(kPluginList, server, u"b.jar.ban"_s).done);
    EXPECT_FALSE(EnableModule(kPluginList, server, u"a.jar"_s).done);
    EXPECT_TRUE(exists(u"paper.jar"_s));
    EXPECT_TRUE(exists(u"plugins"_s));
    // Still the four files of standard(): a.jar, b.jar.ban, C.JAR.BAN and readme.txt. The link and
    // the subfolder are no rows.
    EXPECT_EQ(ListModules(kPluginList, server).rows.size(), 4);
}

TEST_F(ModuleChangesTest, DeleteReportsWhatHappened)
{
    standard();
    EXPECT_TRUE(DeleteModule(kModList, server, u"sub/y.jar.ban"_s).done);
    EXPECT_FALSE(exists(u"mods/sub/y.jar.ban"_s));
    // The file is already gone, so the same call now has to fail with a text instead of counting
    // the missing file as deleted.
    const ModuleChange again = DeleteModule(kModList, server, u"sub/y.jar.ban"_s);
    EXPECT_FALSE(again.done);
    EXPECT_EQ(again.error, u"模组 sub/y.jar.ban 删除失败"_s);
    // A folder is not a row: it is not removed.
    EXPECT_FALSE(DeleteModule(kModList, server, u"sub"_s).done);
    EXPECT_TRUE(exists(u"mods/sub/x.jar"_s));

    // These two balloons show the whole row name, with subfolder and extension; the install
    // balloon drops the extension.
    EXPECT_EQ(ModuleDeletedBalloon(kPluginList, u"a.jar"_s), u"插件 a.jar 已成功删除"_s);
    EXPECT_EQ(ModuleRecycledBalloon(kModList, u"sub/x.jar"_s), u"模组 sub/x.jar 已被移动至回收站内"_s);
}

TEST_F(ModuleChangesTest, RecycleMovesTheFileToTheTrash)
{
    standard();
    // Locals are destroyed in reverse order, so this folder outlives env, whose variable points
    // into it.
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    ScopedEnvironment env;
    env.set("XDG_DATA_HOME", QFile::encodeName(data.path()));
    EXPECT_TRUE(RecycleModule(kPluginList, server, u"a.jar"_s).done);
    EXPECT_FALSE(exists(u"plugins/a.jar"_s));
    EXPECT_TRUE(QFile::exists(data.filePath(u"Trash/files/a.jar"_s)));
    // Each item in Trash/files has a record in Trash/info under the same name with ".trashinfo"
    // added.
    EXPECT_TRUE(QFile::exists(data.filePath(u"Trash/info/a.jar.trashinfo"_s)));
    const ModuleChange again = RecycleModule(kPluginList, server, u"a.jar"_s);
    EXPECT_FALSE(again.done);
    EXPECT_EQ(again.error, u"插件 a.jar 未能移动至回收站"_s);
}

TEST_F(ModuleChangesTest, InstallCopiesJarsAndCountsOnlyThose)
{
    QDir(server).removeRecursively();  // installing creates the server folder and its plugins folder
    const QString via = outsideFile(u"ViaVersion-5.0.jar"_s, "via");
    const QString upper = outsideFile(u"Upper.JAR"_s, "upper");
    const QString text = outsideFile(u"notes.txt"_s, "notes");

    // Only via is installed. The extension is matched by case, so Upper.JAR is passed over just
    // like notes.txt, and neither counts as an error.
    ModuleInstall one = InstallModules(kPluginList, server, {via, upper, text});
    EXPECT_EQ(one.installed, QStringList{u"ViaVersion-5.0.jar"_s});
    EXPECT_TRUE(one.errors.isEmpty());
    EXPECT_EQ(read(u"plugins/ViaVersion-5.0.jar"_s), "via");
    EXPECT_FALSE(exists(u"plugins/Upper.JAR"_s));
    EXPECT_FALSE(exists(u"plugins/Upper.jar"_s));
    // A single file is named without its ".jar", and the dot in "5.0" stays. Several files give
    // only their number, as in the second install below.
    EXPECT_EQ(ModuleInstalledBalloon(kPluginList, one), u"插件 ViaVersion-5.0 已成功安装"_s);

    // Installing again replaces the old file.
    const QString newerPath = outsideFile(u"more/ViaVersion-5.0.jar"_s, "via 2");
    const QString second = outsideFile(u"Second.jar"_s, "second");
    const QString third = outsideFile(u"Third.jar"_s, "third");
    ModuleInstall three = InstallModules(kPluginList, server, {newerPath, second, third});
    EXPECT_EQ(three.installed.size(), 3);
    EXPECT_EQ(read(u"plugins/ViaVersion-5.0.jar"_s), "via 2");
    EXPECT_EQ(ModuleInstalledBalloon(kPluginList, three), u"本次成功安装 3 个插件"_s);
    // No temporary file is left behind.
    EXPECT_EQ(QDir(path(u"plugins"_s)).entryList(QDir::Files | QDir::Hidden).size(), 3);

    EXPECT_EQ(ModuleInstalledBalloon(kPluginList, ModuleInstall{}), u""_s);
}

TEST_F(ModuleChangesTest, InstallingAFileOntoItselfLeavesItIntact)
{
    // Source and target are one file here. A copy that opened the target for writing first would
    // empty the source before reading it.
    write(u"plugins/a.jar"_s, "original");
    const ModuleInstall result = InstallModules(kPluginList, server, {path(u"plugins/a.jar"_s)});
    // Nothing was copied, so the file is not counted as installed, but it is no failure either.
    EXPECT_TRUE(result.installed.isEmpty());
    EXPECT_TRUE(result.errors.isEmpty());
    EXPECT_EQ(read(u"plugins/a.jar"_s), "original");
    // The same through another spelling of its path.
    InstallModules(kPluginList, server, {path(u"plugins/../plugins/a.jar"_s)});
    // Comparing the two paths as text would not catch this case: the strings differ, yet both name
    // the same file.
    EXPECT_EQ(read(u"plugins/a.jar"_s), "original");
}

TEST_F(ModuleChangesTest, ModInstallSkipsZipsAndReportsFailures)
{
    const QString zip = outsideFile(u"pack.zip"_s, "zip");
    const QString jar = outsideFile(u"fabric-api.jar"_s, "jar");
    ModuleInstall result = InstallModules(kModList, server, {zip, jar});
    EXPECT_EQ(result.installed, QStringList{u"fabric-api.jar"_s});
    // A .zip already lying in mods/ is listed as a mod, but installing does not accept one.
    EXPECT_FALSE(exists(u"mods/pack.zip"_s));
    EXPECT_EQ(ModuleInstalledBalloon(kModList, result), u"模组 fabric-api 已成功安装"_s);

    // A .zip alone installs nothing and says nothing.
    EXPECT_EQ(ModuleInstalledBalloon(kModList, InstallModules(kModList, server, {zip})), u""_s);

    // A chosen file that is gone, or is no plain file, is reported.
    ASSERT_TRUE(QDir(outside.path()).mkdir(u"folder.jar"_s));
    // Opening a FIFO for reading normally blocks until something opens it for writing, so an
    // install that opened the file before checking its type would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(outside.filePath(u"pipe.jar"_s)).constData(), 0600), 0);
    result = InstallModules(kModList, server,
                            {outside.filePath(u"gone.jar"_s), outside.filePath(u"folder.jar"_s),
                             outside.filePath(u"pipe.jar"_s)});
    EXPECT_TRUE(result.installed.isEmpty());
    // The errors follow the order of the chosen files and give the file name without its folder.
    EXPECT_EQ(result.errors, (QStringList{u"模组 gone.jar 安装失败"_s, u"模组 folder.jar 安装失败"_s,
                                          u"模组 pipe.jar 安装失败"_s}));
}

TEST_F(ModuleChangesTest, InstallReplacesALinkInsteadOfWritingThroughIt)
{
    const QString target = outsideFile(u"victim.jar"_s, "keep");
    folder(u"plugins"_s);
    // The installed file has the same name as this link. Opening plugins/a.jar for writing would
    // follow the link and overwrite victim.jar, which lies outside the server folder.
    link(u"plugins/a.jar"_s, target);

    const ModuleInstall result = InstallModules(kPluginList, server, {outsideFile(u"a.jar"_s, "new")});
    EXPECT_EQ(result.installed, QStringList{u"a.jar"_s});
    // The link itself must be gone, with a regular file in its place.
    EXPECT_FALSE(QFileInfo(path(u"plugins/a.jar"_s)).isSymLink());
    EXPECT_EQ(read(u"plugins/a.jar"_s), "new");
    EXPECT_EQ(readFileAt(target), "keep");
}

TEST_F(ModuleChangesTest, NothingIsChangedThroughALinkOnTheWay)
{
    // The lists were filled; since then plugins/ and mods/sub/ were replaced by
    // links to a folder elsewhere that holds the same names.
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    ScopedEnvironment env;
    env.set("XDG_DATA_HOME", QFile::encodeName(data.path()));
    const QStringList kept = {u"a.jar"_s, u"b.jar.ban"_s, u"x.jar"_s};
    for (const QString& name : kept)
        writeFileAt(outside.filePath(name), "keep");
    // This also creates mods/ as a real folder, which the link mods/sub needs as its parent.
    // standard() is not called, so the name plugins is still free for a link.
    write(u"mods/top.jar"_s);
    link(u"plugins"_s, outside.path());
    link(u"mods/sub"_s, outside.path());

    // The refusal names the part of the path that is a link, relative to the server folder:
    // "plugins" for the list's own folder, "mods/sub" for one further down.
    const QString plugins = u"：路径中的 plugins 是链接，可能指向服务器文件夹以外"_s;
    const QString sub = u"：路径中的 mods/sub 是链接，可能指向服务器文件夹以外"_s;
    struct Case {
        ModuleChange change;
        QString error;
    };
    // The calls run while this array is being filled, in the order written, so all of the changes
    // have been tried before the first result is checked.
    const Case cases[] = {
        {DisableModule(kPluginList, server, u"a.jar"_s), u"已拒绝禁用插件 a.jar"_s + plugins},
        {EnableModule(kPluginList, server, u"b.jar.ban"_s), u"已拒绝解禁插件 b.jar.ban"_s + plugins},
        {DeleteModule(kPluginList, server, u"a.jar"_s), u"已拒绝删除插件 a.jar"_s + plugins},
        {RecycleModule(kPluginList, server, u"a.jar"_s), u"已拒绝将插件 a.jar 移动至回收站"_s + plugins},
        {DisableModule(kModList, server, u"sub/x.jar"_s), u"已拒绝禁用模组 sub/x.jar"_s + sub},
        {DeleteModule(kModList, server, u"sub/x.jar"_s), u"已拒绝删除模组 sub/x.jar"_s + sub},
        {RecycleModule(kModList, server, u"sub/x.jar"_s), u"已拒绝将模组 sub/x.jar 移动至回收站"_s + sub},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error.toStdString());
        EXPECT_FALSE(c.change.done);
        EXPECT_EQ(c.change.error, c.error);
    }

    // a.jar would replace an existing file behind the link and n.jar would be a new one; both must
    // be refused. The sources lie in chosen/ so that they do not appear in the listing of outside
    // below.
    const ModuleInstall install =
        InstallModules(kPluginList, server, {outsideFile(u"chosen/a.jar"_s, "new"), outsideFile(u"chosen/n.jar"_s)});
    EXPECT_TRUE(install.installed.isEmpty());
    EXPECT_EQ(install.errors, (QStringList{u"已拒绝安装插件 a.jar"_s + plugins, u"已拒绝安装插件 n.jar"_s + plugins}));
    EXPECT_EQ(ModuleInstalledBalloon(kPluginList, install), u""_s);

    // QDir sorts by name unless told otherwise, so kept has to stay in alphabetical order.
    // Comparing the whole list also catches added files, such as a stray a.jar.ban.
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden), kept);
    for (const QString& name : kept)
        EXPECT_EQ(readFileAt(outside.filePath(name)), "keep") << name.toStdString();
    // A refused recycle must not even create the trash folder.
    EXPECT_FALSE(QFileInfo::exists(data.filePath(u"Trash"_s)));
    // What lies outside the links is changed as ever.
    EXPECT_TRUE(DisableModule(kModList, server, u"top.jar"_s).done);
    EXPECT_TRUE(exists(u"mods/top.jar.ban"_s));
}

TEST(ModuleTexts, DialogTitles)
{
    EXPECT_EQ(ModuleDialogTitle(kPluginList), u"[Quillorn] Velmoor - 选择插件 (支持多选)"_s);
    EXPECT_EQ(ModuleDialogTitle(kModList), u"[Quillorn] Velmoor - 选择模组 (支持多选)"_s);
}

} // namespace
