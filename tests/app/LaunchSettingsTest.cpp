// The Java and core lists, installing a core, start scripts and max-players.
#include "app/LaunchSettings.h"

#include "platform/JavaLocations.h"

#include "support/MainWindowFixture.h"

#include "config/ServerPropertiesDocument.h"
#include "core/IniFile.h"
#include "app/StartScriptsPage.h"
#include "runtime/LaunchProfile.h"
#include "runtime/StartScripts.h"
#include "gui/widgets/TabControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Creates missing parent folders and truncates a file that is already there, so a second call
// replaces the content. The ASSERT inside only leaves this helper: the calling test carries on and
// fails later at its own checks.
void touch(const QString& path, const QByteArray& bytes = "x", bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFile::ExeOwner);
}

// Gives empty bytes when the file cannot be opened, so a missing file and an empty one look alike;
// the tests compare with non-empty text, which tells both apart from a written file.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(JavaFolder, InstallationsWithJavaOnlyOnceAndSorted)
{
    QTemporaryDir jvm;
    touch(jvm.filePath(u"java-21-openjdk/bin/java"_s), "x", true);
    touch(jvm.filePath(u"java-17-openjdk/bin/java"_s), "x", true);
    // A folder without bin/java must not be listed.
    touch(jvm.filePath(u"broken/lib/nothing"_s));
    // The link makes the same Java reachable by two paths. It has to be listed once, under
    // java-17-openjdk and not under default-java.
    ASSERT_TRUE(QFile::link(jvm.filePath(u"java-17-openjdk"_s), jvm.filePath(u"default-java"_s)));
    const QStringList found = FindJavaInstallations(jvm.path());
    EXPECT_EQ(found, (QStringList{jvm.filePath(u"java-17-openjdk/bin/java"_s), jvm.filePath(u"java-21-openjdk/bin/java"_s)}));
    EXPECT_TRUE(FindJavaInstallations(jvm.filePath(u"missing"_s)).isEmpty());
}

TEST(CoreFolder, JarsByNameAndTheInstalledName)
{
    QTemporaryDir server;
    for (const char* name : {"paper-10.jar", "paper-9.jar", "notes.txt", "Forge.JAR"})
        touch(server.filePath(QString::fromLatin1(name)));
    // The suffix counts in either case, so Forge.JAR is a core, and notes.txt is dropped. Numbers
    // in names compare by value: 9 comes before 10, where a plain text sort would put paper-10.jar
    // first.
    EXPECT_EQ(FindCoreJars(server.path()), (QStringList{u"Forge.JAR"_s, u"paper-9.jar"_s, u"paper-10.jar"_s}));
    // Only the last suffix is replaced, by a lower-case .jar, so the dots in 1.16.5 survive; a
    // name without a suffix gets one.
    EXPECT_EQ(InstalledCoreName(u"/d/cores/Paper-1.16.5.JAR"_s), u"Paper-1.16.5.jar"_s);
    EXPECT_EQ(InstalledCoreName(u"/d/cores/server"_s), u"server.jar"_s);
}

// Gives each test a Java folder of its own holding one fake Java, so the contents of the Java list
// do not depend on what the machine has installed.
class LaunchSettingsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(jvm.isValid());
        touch(jvm.filePath(u"java-17/bin/java"_s), "x", true);
        // Has to come before a test calls start(), since the window fills its Java list from this
        // folder.
        testing::setJavaFolder(jvm.path());
    }
    void TearDown() override
    {
        // The folder is deleted together with the fixture object, so the setting must not go on
        // pointing at it when later tests run.
        testing::setJavaFolder(QString());
        MainWindowFixture::TearDown();
    }
    // Only builds the path under the program's server folder; nothing is created until touch() or
    // the program writes there.
    QString server(const QString& name) const { return programDir.filePath(u"server/"_s + name); }
    QTemporaryDir jvm;
};

TEST_F(LaunchSettingsTest, ListsFollowTheSavedChoices)
{
    touch(server(u"paper.jar"_s));
    touch(server(u"start.jar"_s));
    writeConfig(("[Window]\nFirsttime=false\n[Core]\nCoreName=start.jar\n[Java]\nJavaPath=" + jvm.filePath(u"java-17/bin/java"_s).toUtf8() + "\n"));
    gui::Form& f = start();
    QComboBox* cores = f.combo(u"组合框_服务端核心列表"_s);
    // The fixed default entry at index 0 plus the two jars. The file start.jar is an entry of its
    // own, apart from the default one that mentions Start.jar.
    ASSERT_EQ(cores->count(), 3);
    EXPECT_EQ(cores->itemText(0), u"默认使用 [Start.jar] 名称核心"_s);
    EXPECT_EQ(cores->currentText(), u"start.jar"_s);
    QComboBox* javas = f.combo(u"组合框_Java列表"_s);
    ASSERT_EQ(javas->count(), 2);
    EXPECT_EQ(javas->itemText(0), u"默认使用 [JAVA] 环境"_s);
    EXPECT_EQ(javas->currentText(), jvm.filePath(u"java-17/bin/java"_s));
}

TEST_F(LaunchSettingsTest, CustomJavaLocksTheListUntilCancelled)
{
    writeConfig("[Window]\nFirsttime=false\n");
    gui::Form& f = start();
    f.tab(u"选择夹_主要"_s)->setCurrentIndex(6);
    // This path has no bin folder, so the folder search does not find it: after the cancel the
    // list is back to two entries, the default and java-17.
    const QString custom = jvm.filePath(u"mine/java"_s);
    touch(custom, "x", true);
    fileAnswer = {custom};
    QTest::mouseClick(f.button(u"按钮_选择Java列表"_s), Qt::LeftButton);
    ASSERT_EQ(fileRequests.size(), 1);
    EXPECT_TRUE(fileRequests.first().filter.contains(u"java"_s));
    QComboBox* javas = f.combo(u"组合框_Java列表"_s);
    // The custom path replaces the whole list, default entry included, instead of being added to
    // it.
    EXPECT_EQ(javas->count(), 1);
    EXPECT_EQ(javas->currentText(), custom);
    EXPECT_FALSE(javas->isEnabled());
    EXPECT_EQ(f.button(u"按钮_选择Java列表"_s)->text(), u"取消自定义"_s);
    EXPECT_EQ(IniFile(configPath()).read(u"Java"_s, u"CustomJavaPath"_s), custom);

    // The same button now cancels, as its changed text says, so no file question is needed for
    // this click.
    QTest::mouseClick(f.button(u"按钮_选择Java列表"_s), Qt::LeftButton);
    EXPECT_TRUE(javas->isEnabled());
    EXPECT_EQ(javas->count(), 2);
    EXPECT_EQ(f.button(u"按钮_选择Java列表"_s)->text(), u"自定义Java"_s);
    // The fallback text tells the two outcomes apart: a key removed from the file would read as
    // <missing>, while a key kept with nothing in it does not.
    EXPECT_EQ(IniFile(configPath()).read(u"Java"_s, u"CustomJavaPath"_s, u"<missing>"_s), u""_s);
}

TEST_F(LaunchSettingsTest, InstallingACoreReplacesAnOldCopyWhole)
{
    writeConfig("[Window]\nFirsttime=false\n");
    gui::Form& f = start();
    f.tab(u"选择夹_主要"_s)->setCurrentIndex(6);
    // An older copy under the installed name, which differs from the chosen file only in the case
    // of its suffix. The install must land on this file and replace all of its bytes.
    touch(server(u"Paper-1.16.5.jar"_s), "old");
    QTemporaryDir downloads;
    const QString chosen = downloads.filePath(u"Paper-1.16.5.JAR"_s);
    touch(chosen, "new core bytes");
    fileAnswer = {chosen};
    QTest::mouseClick(f.button(u"按钮_安装服务端核心"_s), Qt::LeftButton);
    EXPECT_EQ(readAll(server(u"Paper-1.16.5.jar"_s)), QByteArray("new core bytes"));
    EXPECT_EQ(Globals()->trayIcon->balloons().last().text, u"Paper-1.16.5\r\n核心文件成功安装!"_s);
    // findText gives -1 for an entry that is absent and 0 is the default entry, so 1 or more means
    // the new core was listed without a restart.
    EXPECT_GE(f.combo(u"组合框_服务端核心列表"_s)->findText(u"Paper-1.16.5.jar"_s), 1);

    // A copy that cannot be made is reported, and the old file stays.
    fileAnswer = {downloads.filePath(u"missing.jar"_s)};
    QTest::mouseClick(f.button(u"按钮_安装服务端核心"_s), Qt::LeftButton);
    // The newest balloon is read, so the success message of the first install cannot satisfy this
    // check.
    EXPECT_EQ(Globals()->trayIcon->balloons().last().title, u"错误"_s);
}

TEST_F(LaunchSettingsTest, ScriptButtonsWriteBothFiles)
{
    writeConfig("[Window]\nFirsttime=false\n");
    gui::Form& f = start();
    f.tab(u"选择夹_主要"_s)->setCurrentIndex(5);
    // Without a server folder nothing is written (the start made one for
    // server.properties).
    ASSERT_TRUE(QDir(programDir.filePath(u"server"_s)).removeRecursively());
    // Called directly to see the return value, which a click on the button would not show.
    EXPECT_FALSE(GenerateStartScript(1));
    QDir().mkpath(programDir.filePath(u"server"_s));
    QTest::mouseClick(f.button(u"按钮_工具箱_生成BAT脚本"_s), Qt::LeftButton);
    QTest::mouseClick(f.button(u"按钮_工具箱_生成SH脚本"_s), Qt::LeftButton);
    EXPECT_EQ(readAll(server(kBatchScriptName)),
              QByteArray("@title [Tarnwick] Minecraft Server Script\r\n@echo off\r\njava -jar start.jar nogui\r\nPAUSE"));
    // Lines are joined with \r\n in the shell script too, and nothing follows the last line.
    EXPECT_EQ(readAll(server(kShellScriptName)), QByteArray("echo [Tarnwick] Minecraft Server Script\r\njava -jar start.jar nogui"));
    EXPECT_TRUE(QFileInfo(server(kShellScriptName)).isExecutable());
}

// The settings as the window holds them go into the script as quoted words: a
// memory value from config.ini that is not digits never reaches it at all.
TEST_F(LaunchSettingsTest, ScriptButtonsQuoteTheSettings)
{
    writeConfig("[Window]\nFirsttime=false\n[RAM]\nMAXRAM=1$(touch x)\nMINRAM=512\n"
                "[Core]\nCoreParameter=-Dx=$(touch y) -Dz=`id`\n");
    gui::Form& f = start();
    QDir().mkpath(programDir.filePath(u"server"_s));
    f.tab(u"选择夹_主要"_s)->setCurrentIndex(5);
    // The click goes near the left edge, where the box is drawn, because the middle of a wide
    // check box can lie outside the part that reacts.
    for (const char* box : {"选择框_工具箱_输出内存设置", "选择框_工具箱_输出额外参数"})
        QTest::mouseClick(f.checkBox(QString::fromUtf8(box)), Qt::LeftButton, {}, QPoint(6, 12));
    QTest::mouseClick(f.button(u"按钮_工具箱_生成SH脚本"_s), Qt::LeftButton);
    // The parameters are split at spaces and each word is put in single quotes, so the shell runs
    // neither $(...) nor the backticks. With the maximum rejected, the valid minimum of 512 is
    // left out as well.
    EXPECT_EQ(readAll(server(kShellScriptName)),
              QByteArray("echo [Tarnwick] Minecraft Server Script\r\njava '-Dx=$(touch' 'y)' '-Dz=`id`' -jar start.jar nogui"));

    f.tab(u"选择夹_主要"_s)->setCurrentIndex(6);
    QLineEdit* max = f.edit(u"编辑框_最大内存"_s);
    max->setFocus();
    // The rejected value left nothing in the box, so the typed digits alone make up the maximum.
    // Now both memory options appear, with the unit M that the config never set.
    QTest::keyClicks(max, u"2048"_s);
    f.tab(u"选择夹_主要"_s)->setCurrentIndex(5);
    QTest::mouseClick(f.button(u"按钮_工具箱_生成SH脚本"_s), Qt::LeftButton);
    EXPECT_EQ(readAll(server(kShellScriptName)),
              QByteArray("echo [Tarnwick] Minecraft Server Script\r\njava '-Dx=$(touch' 'y)' '-Dz=`id`' '-Xmx2048M' "
                         "'-Xms512M' -jar start.jar nogui"));
}

TEST_F(LaunchSettingsTest, PlayerLimitBoxWritesMaxPlayers)
{
    touch(server(u"server.properties"_s), "#Minecraft server properties\nmotd=A Minecraft Server\nmax-players=20\n");
    writeConfig("[Window]\nFirsttime=false\n");
    gui::Form& f = start();
    f.tab(u"选择夹_主要"_s)->setCurrentIndex(2);
    QLineEdit* limit = f.edit(u"编辑框_游戏玩家上限"_s);
    EXPECT_EQ(limit->text(), u"20"_s);
    limit->setFocus();
    // Without the selection the typed 50 would be added to the 20 already there.
    limit->selectAll();
    QTest::keyClicks(limit, u"50"_s);
    // The typing alone has written the file, with no save step, and the other lines keep their
    // bytes and order.
    EXPECT_EQ(readAll(server(u"server.properties"_s)),
              QByteArray("#Minecraft server properties\nmotd=A Minecraft Server\nmax-players=50\n"));
    // A line break in a value never makes a line of its own.
    EXPECT_EQ(SharedServerProperties().SetPropertyValue(u"motd"_s, u"two\nlines"_s), QString());
    // The break is dropped, not escaped: two\nlines is stored as twolines, and the limit written
    // before stays.
    EXPECT_EQ(readAll(server(u"server.properties"_s)),
              QByteArray("#Minecraft server properties\nmotd=twolines\nmax-players=50\n"));
}

// What a start needs is held apart from the controls: loaded with config.ini,
// changed by the user's changes of the launch controls, and by nothing else.
TEST_F(LaunchSettingsTest, TheLaunchProfileHoldsWhatTheUserSet)
{
    touch(server(u"paper.jar"_s));
    writeConfig("[Window]\nFirsttime=false\n[Core]\nCoreName=paper.jar\nCoreParameter=-Da=1\nModed64=真\n"
                "[RAM]\nMAXRAM=2048\nMINRAM=1024\nByteType=G\n[Encode]\nType=1\n");
    gui::Form& f = start();
    f.tab(u"选择夹_主要"_s)->setCurrentIndex(6);
    // A reference, not a copy, so every later check sees the profile as it is at that moment.
    const LaunchProfile& profile = Globals()->launchProfile;
    // Compares field by field, so a failure names the setting that differs; SCOPED_TRACE at the
    // calls tells which stage it was.
    const auto expect = [&](const LaunchInputs& wanted) {
        const LaunchInputs& held = profile.inputs();
        EXPECT_EQ(held.javaEntry, wanted.javaEntry);
        EXPECT_EQ(held.d64, wanted.d64);
        EXPECT_EQ(held.dfml, wanted.dfml);
        EXPECT_EQ(held.extraParameters, wanted.extraParameters);
        EXPECT_EQ(held.maxMemory, wanted.maxMemory);
        EXPECT_EQ(held.minMemory, wanted.minMemory);
        EXPECT_EQ(held.memoryUnit, wanted.memoryUnit);
        EXPECT_EQ(held.coreIndex, wanted.coreIndex);
        EXPECT_EQ(held.coreEntry, wanted.coreEntry);
    };
    // Fields not set here keep their defaults, so dfml, which the config does not mention, is
    // checked against its default.
    LaunchInputs wanted;
    wanted.javaEntry = u"默认使用 [JAVA] 环境"_s;
    wanted.d64 = true;
    wanted.extraParameters = u"-Da=1"_s;
    wanted.maxMemory = u"2048"_s;
    wanted.minMemory = u"1024"_s;
    wanted.memoryUnit = u"G"_s;
    // Index 0 is the default entry, so paper.jar, the only core in the folder, is at 1.
    wanted.coreIndex = 1;
    wanted.coreEntry = u"paper.jar"_s;
    {
        SCOPED_TRACE("loaded");
        expect(wanted);
        EXPECT_TRUE(profile.gbkCommands());
        EXPECT_FALSE(profile.usesCustomJava());
    }

    // From here on real clicks and keys are used, because Qt reports them through signals such as
    // textEdited that a setter like setText does not send.
    QTest::mouseClick(f.checkBox(u"选择框_dfml模式"_s), Qt::LeftButton, {}, QPoint(6, 12));
    QLineEdit* extra = f.edit(u"编辑框_额外启动参数"_s);
    extra->setFocus();
    // Moves the cursor behind the loaded -Da=1, so the typed text is appended to it.
    QTest::keyClick(extra, Qt::Key_End);
    QTest::keyClicks(extra, u" -Db=2"_s);
    QComboBox* unit = f.combo(u"组合框_内存单位"_s);
    unit->setFocus();
    QTest::keyClick(unit, Qt::Key_Up);
    QComboBox* cores = f.combo(u"组合框_服务端核心列表"_s);
    cores->setFocus();
    QTest::keyClick(cores, Qt::Key_Up);
    QComboBox* javas = f.combo(u"组合框_Java列表"_s);
    javas->setFocus();
    QTest::keyClick(javas, Qt::Key_Down);
    QRadioButton* utf8 = f.radio(u"单选框_使用UTF8编码"_s);
    QTest::mouseClick(utf8, Qt::LeftButton, {}, QPoint(6, utf8->height() / 2));
    // Nobody clicked the d64 box: ticking dfml switched it off, since the two modes exclude each
    // other.
    wanted.d64 = false;
    wanted.dfml = true;
    wanted.extraParameters = u"-Da=1 -Db=2"_s;
    wanted.memoryUnit = u"M"_s;
    wanted.coreIndex = 0;
    wanted.coreEntry = u"默认使用 [Start.jar] 名称核心"_s;
    wanted.javaEntry = jvm.filePath(u"java-17/bin/java"_s);
    {
        SCOPED_TRACE("changed by the user");
        expect(wanted);
        EXPECT_FALSE(profile.gbkCommands());
    }

    // The window's own writes into its controls are nobody's settings.
    extra->setText(u"-Dc=3"_s);
    f.checkBox(u"选择框_d64模式"_s)->setChecked(true);
    f.radio(u"单选框_使用GB2312编码"_s)->setChecked(true);
    {
        // The expected values stay as they were on purpose: the box now shows -Dc=3 while the
        // profile still holds -Da=1 -Db=2.
        SCOPED_TRACE("controls set from code");
        expect(wanted);
        EXPECT_FALSE(profile.gbkCommands());
    }

    // A Java of the user's own locks the list, and the profile to it, until cancelled.
    const QString custom = jvm.filePath(u"mine/java"_s);
    touch(custom, "x", true);
    fileAnswer = {custom};
    QTest::mouseClick(f.button(u"按钮_选择Java列表"_s), Qt::LeftButton);
    EXPECT_EQ(profile.customJava(), custom);
    EXPECT_EQ(profile.inputs().javaEntry, custom);
    // Shown again, the page keeps the list locked while the file is there.
    f.tab(u"选择夹_主要"_s)->setCurrentIndex(0);
    f.tab(u"选择夹_主要"_s)->setCurrentIndex(6);
    EXPECT_EQ(profile.customJava(), custom);
    QTest::mouseClick(f.button(u"按钮_选择Java列表"_s), Qt::LeftButton);
    EXPECT_FALSE(profile.usesCustomJava());
    // Cancelling brings back the java-17 entry chosen earlier with the Down key, not the default
    // entry.
    EXPECT_EQ(profile.inputs().javaEntry, jvm.filePath(u"java-17/bin/java"_s));
    // One request in total: the cancelling click opened no file question.
    EXPECT_EQ(fileRequests.size(), 1);
}

} // namespace
