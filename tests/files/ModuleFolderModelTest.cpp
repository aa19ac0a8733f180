// A plugin or mod folder as the program remembers it, without a window: its
// rows and disabled count follow every change made through it.
#include "files/ModuleFolderModel.h"

#include "files/ServerFolderFixture.h"
#include "runtime/QtPrinters.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

class ModuleFolderModelTest : public ServerFolderFixture {};

QStringList namesOf(const ModuleFolderModel& model)
{
    QStringList names;
    for (const ModuleRow& row : model.rows())
        names.append(row.name);
    // Sorting makes the result independent of the order of the rows. Plain string comparison puts
    // capitals first, so C.JAR.BAN comes before a.jar in the expected list.
    names.sort();
    return names;
}

TEST_F(ModuleFolderModelTest, ChangesAreListedAndCountedAtOnce)
{
    standard();
    ModuleFolderModel plugins(kPluginList, [this] { return server; });
    QSignalSpy changed(&plugins, &ModuleFolderModel::changed);
    EXPECT_EQ(plugins.disabledCount(), 0);  // nothing read before the first refresh
    plugins.refresh();
    EXPECT_EQ(namesOf(plugins), (QStringList{u"C.JAR.BAN"_s, u"a.jar"_s, u"b.jar.ban"_s, u"readme.txt"_s}));
    EXPECT_EQ(plugins.disabledCount(), 1);

    EXPECT_TRUE(plugins.change(ModuleAction::Disable, u"a.jar"_s).done);
    EXPECT_EQ(plugins.disabledCount(), 2);
    // This stops the test on a null pointer, because the next line dereferences the result.
    ASSERT_NE(plugins.find(u"a.jar.ban"_s), nullptr);
    EXPECT_TRUE(plugins.find(u"a.jar.ban"_s)->disabled);
    EXPECT_EQ(plugins.find(u"a.jar"_s), nullptr);

    EXPECT_TRUE(plugins.change(ModuleAction::Delete, u"b.jar.ban"_s).done);
    // b.jar.ban was one of the two disabled plugins; a.jar.ban is left.
    EXPECT_EQ(plugins.disabledCount(), 1);

    // A failed change still lists the folder as it now is.
    write(u"plugins/d.jar"_s);
    const ModuleChange refused = plugins.change(ModuleAction::Enable, u"gone.jar.ban"_s);
    EXPECT_FALSE(refused.done);
    // d.jar was written straight to disk, so find() can only know it if the failed change read the
    // folder again.
    EXPECT_TRUE(plugins.find(u"d.jar"_s));

    const ModuleInstall installed = plugins.install({outsideFile(u"新 插件.jar"_s)});
    EXPECT_EQ(installed.installed, QStringList{u"新 插件.jar"_s});
    EXPECT_TRUE(plugins.find(u"新 插件.jar"_s));
    // One signal each for the refresh, the disabling, the deletion, the failed enabling and the
    // install: 1 + 3 + 1 = 5.
    EXPECT_EQ(changed.count(), 5);
}

TEST_F(ModuleFolderModelTest, ModsAreCountedInTheirSubfoldersAndAMissingFolderHasNoRows)
{
    standard();
    ModuleFolderModel mods(kModList, [this] { return server; });
    mods.refresh();
    // The one counted is sub/y.jar.ban. Disabling sub/x.jar below makes it two.
    EXPECT_EQ(mods.disabledCount(), 1);
    EXPECT_TRUE(mods.change(ModuleAction::Disable, u"sub/x.jar"_s).done);
    EXPECT_EQ(mods.disabledCount(), 2);

    ASSERT_TRUE(QDir(path(u"mods"_s)).removeRecursively());
    // The model still holds rows from before, and this refresh has to drop them although there is
    // no folder left to read.
    mods.refresh();
    EXPECT_TRUE(mods.rows().isEmpty());
    EXPECT_EQ(mods.disabledCount(), 0);
}

} // namespace
