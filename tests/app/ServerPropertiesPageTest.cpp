// The server.properties editor through the real window: filling the controls,
// every control writing its key, the bytes of the file after a change, files
// that are missing, unreadable or not a properties file at all, Chinese text.
#include "app/ServerPropertiesPage.h"

#include "support/MainWindowFixture.h"
#include "support/ServerRunFixture.h"
#include "support/FifoWatchdog.h"
#include "support/JavaProperties.h"
#include "support/Typing.h"

#include "config/PropertyMappings.h"
#include "config/ServerPropertiesDocument.h"
#include "runtime/QtPrinters.h"
#include "gui/Interaction.h"
#include "gui/widgets/StatusBar.h"
#include "gui/widgets/TabControl.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringEncoder>
#include <QTabBar>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A file as a server of some years ago left it: CR LF, the game mode after
// force-gamemode, keys that only look like others, no achievements line.
const QByteArray kServerFile =
    "#Minecraft server properties\r\n"
    "#pvp=maybe\r\n"
    "PVP=true\r\n"
    "force-gamemode=false\r\n"
    "gamemode=creative\r\n"
    "difficulty=normal\r\n"
    "level-type=LARGEBIOMES\r\n"
    "spawn-monsters=true\r\n"
    "pvp=true\r\n"
    "enable-rcon=false\r\n"
    "rcon.password=\r\n"
    "level-seed=-123 456\r\n"
    "server-port=25570\r\n"
    "motd=A Minecraft Server\r\n"
    "require-resource-pack=false\r\n";

class ServerPropertiesPageTest : public MainWindowFixture {
protected:
    QString path() const { return programDir.filePath(u"server/server.properties"_s); }

    void writeProperties(const QByteArray& bytes)
    {
        QDir().mkpath(programDir.filePath(u"server"_s));
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    QByteArray properties() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : "<unreadable>"_ba;
    }

    void backdate()
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    }

    QDateTime modified() const { return QFileInfo(path()).lastModified(); }

    // The window with the value format given ("0" English, "1" numbers).
    gui::Form& open(const char* format = "0")
    {
        writeConfig("[Window]\r\nFirsttime=false\r\n[Properties]\r\nType=" + QByteArray(format) + "\r\n");
        return start();
    }

    // Turns the main tabs to a page as the user does.
    void showPage(int page)
    {
        QTabBar* bar = form->tab(u"选择夹_主要"_s)->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        ASSERT_EQ(form->tab(u"选择夹_主要"_s)->currentIndex(), page);
    }
    // Says whether the status bar tells of a server.properties failure.
    bool toldOfFailure() const { return statusText().contains(u"server.properties"_s); }

    QLineEdit* edit(const char* name) const { return form->edit(QString::fromUtf8(name)); }
    QComboBox* combo(const char* name) const { return form->combo(QString::fromUtf8(name)); }
    void clickRadio(const char* name)
    {
        QTest::mouseClick(form->radio(QString::fromUtf8(name)), Qt::LeftButton, {}, QPoint(6, 12));
    }
    QString statusText() const { return form->statusBar(u"状态条_信息"_s)->sectionText(1); }

    // Picks an item with the keyboard, as the user does.
    void choose(QComboBox* box, int index)
    {
        box->setFocus();
        if (index > 0) {
            box->setCurrentIndex(index - 1);
            QTest::keyClick(box, Qt::Key_Down);
        } else {
            box->setCurrentIndex(1);
            QTest::keyClick(box, Qt::Key_Up);
        }
        ASSERT_EQ(box->currentIndex(), index);
    }

    // Replaces the box's text by typing.
    void retype(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        typeText(box, text);
    }
};

TEST_F(ServerPropertiesPageTest, EveryKeyHasAUnitOfItsOwnAndOfItsKind)
{
    gui::Form& f = open();
    QStringList names;
    for (const PropertyControl& control : PropertyControls()) {
        SCOPED_TRACE(control.key.toStdString());
        const PropertyUnit* unit = PropertyUnitOf(control.key);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(std::holds_alternative<gui::ComboRef>(*unit), control.kind != PropertyControlKind::Text);
        // The window defines the unit with the handle's kind.
        EXPECT_TRUE(std::visit([&f](auto ref) { return f[ref] != nullptr; }, *unit));
        names << std::visit([](auto ref) { return ref.text(); }, *unit);
    }
    EXPECT_EQ(names.removeDuplicates(), 0);
    EXPECT_EQ(names.value(8), u"组合框_服务器模式"_s);
    EXPECT_EQ(PropertyUnitOf(u"require-resource-pack"), nullptr);
}

TEST_F(ServerPropertiesPageTest, FirstStartMakesTheFileFromTheTemplateAndShowsIt)
{
    ASSERT_FALSE(QFileInfo::exists(programDir.filePath(u"server"_s)));
    open();
    EXPECT_EQ(properties(), DefaultServerProperties());

    const QList<std::pair<const char*, QString>> boxes{
        {"编辑框_服务器种子", u""_s},       {"编辑框_服务器端口", u"25565"_s},
        {"编辑框_出生点保护", u"16"_s},     {"编辑框_主世界名称", u"world"_s},
        {"编辑框_主世界边界", u"29999984"_s}, {"编辑框_游戏玩家上限", u"20"_s},
        {"编辑框_天空高度上限", u"256"_s},  {"编辑框_MOTD", u"Tarnwick Minecraft Server"_s},
        {"编辑框_工具箱_RCON端口", u"25575"_s}, {"编辑框_工具箱_RCON密码", u""_s},
    };
    for (const auto& [name, text] : boxes)
        EXPECT_EQ(edit(name)->text(), text) << name;

    // "default" is none of the level types: the map keeps its selection.
    const QList<std::pair<const char*, int>> combos{
        {"组合框_服务器模式", 0},   {"组合框_服务器难度", 1},     {"组合框_服务器地图", -1},
        {"组合框_允许飞行", 1},     {"组合框_生成动物", 0},       {"组合框_生成怪物", 0},
        {"组合框_生成NPC", 0},      {"组合框_生成建筑", 0},       {"组合框_启用地狱", 0},
        {"组合框_启用PVP", 0},      {"组合框_启用极限", 1},       {"组合框_启用正版", 1},
        {"组合框_启用白名单", 1},   {"组合框_启用命令方块", 0},   {"组合框_启用成就显示", 1},
        {"组合框_工具箱_RCON状态", 1},
    };
    for (const auto& [name, selection] : combos)
        EXPECT_EQ(combo(name)->currentIndex(), selection) << name;
    EXPECT_FALSE(toldOfFailure());
}

// Filling the controls fires none of their handlers: neither the created
// handler nor showing the page again writes a byte, whatever the format.
TEST_F(ServerPropertiesPageTest, LoadingWritesNothingInEitherFormat)
{
    for (const char* format : {"0", "1"}) {
        SCOPED_TRACE(format);
        writeProperties(kServerFile);
        backdate();
        const QDateTime before = modified();
        open(format);
        showPage(2);
        showPage(0);
        showPage(2);
        EXPECT_EQ(properties(), kServerFile);
        EXPECT_EQ(modified(), before);
        // Names and numbers read alike in both formats.
        EXPECT_EQ(combo("组合框_服务器模式")->currentIndex(), 1);
        EXPECT_EQ(combo("组合框_服务器难度")->currentIndex(), 2);
        EXPECT_EQ(combo("组合框_服务器地图")->currentIndex(), 2);
        EXPECT_EQ(edit("编辑框_服务器种子")->text(), u"-123 456"_s);
        EXPECT_EQ(combo("组合框_启用PVP")->currentIndex(), 0);
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
    }
}

// Each control rewrites exactly its own value; every other byte of the file
// stays, the look-alike keys and comments included.
TEST_F(ServerPropertiesPageTest, EachControlWritesOnlyItsValue)
{
    struct Case {
        const char* format;
        const char* unit;
        int item;            // combo boxes: the item chosen
        QString typed;       // edit boxes: the new content
        QByteArray oldLine;  // empty: the key is appended
        QByteArray newLine;
    };
    const QList<Case> cases{
        {"0", "组合框_服务器模式", 2, {}, "gamemode=creative", "gamemode=adventure"},
        {"1", "组合框_服务器模式", 2, {}, "gamemode=creative", "gamemode=2"},
        {"0", "组合框_服务器难度", 3, {}, "difficulty=normal", "difficulty=hard"},
        {"1", "组合框_服务器难度", 3, {}, "difficulty=normal", "difficulty=3"},
        {"0", "组合框_服务器地图", 1, {}, "level-type=LARGEBIOMES", "level-type=FLAT"},
        {"0", "组合框_生成怪物", 1, {}, "spawn-monsters=true", "spawn-monsters=false"},
        {"0", "组合框_启用PVP", 1, {}, "pvp=true", "pvp=false"},
        {"0", "组合框_工具箱_RCON状态", 0, {}, "enable-rcon=false", "enable-rcon=true"},
        {"0", "组合框_启用成就显示", 0, {}, {}, "announce-player-achievements=true"},
        {"0", "组合框_生成建筑", 1, {}, {}, "generate-structures=false"},
        {"0", "编辑框_服务器种子", -1, u""_s, "level-seed=-123 456", "level-seed="},
        {"0", "编辑框_工具箱_RCON密码", -1, u"pass word"_s, "rcon.password=", "rcon.password=pass word"},
        {"0", "编辑框_服务器端口", -1, u"25566"_s, "server-port=25570", "server-port=25566"},
        {"0", "编辑框_主世界名称", -1, u"my world"_s, {}, "level-name=my world"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " format " + c.format);
        writeProperties(kServerFile);
        open(c.format);
        if (c.item >= 0)
            choose(combo(c.unit), c.item);
        else
            retype(edit(c.unit), c.typed);
        QByteArray expected = kServerFile;
        if (c.oldLine.isEmpty())
            expected += c.newLine + "\r\n";
        else
            expected.replace("\n" + c.oldLine + "\r\n", "\n" + c.newLine + "\r\n");
        EXPECT_EQ(properties(), expected);
        EXPECT_FALSE(toldOfFailure());
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
    }
}

// Every typed character is saved at once, and the port boxes take digits only.
TEST_F(ServerPropertiesPageTest, TypingSavesEachCharacterAndPortsTakeDigitsOnly)
{
    writeProperties(DefaultServerProperties());
    open();
    QLineEdit* port = edit("编辑框_服务器端口");
    port->setFocus();
    port->selectAll();
    QTest::keyClick(port, Qt::Key_Backspace);
    QByteArray typed;
    for (const char ch : {'2', 'x', '7', ' ', '0', '1', '-', '5'}) {
        QTest::keyClick(port, ch);
        if (ch >= '0' && ch <= '9')
            typed += ch;
        EXPECT_TRUE(properties().contains("\r\nserver-port=" + typed + "\r\n")) << ch;
    }
    EXPECT_EQ(port->text(), u"27015"_s);

    retype(edit("编辑框_工具箱_RCON端口"), u"a2b5c"_s);
    EXPECT_EQ(edit("编辑框_工具箱_RCON端口")->text(), u"25"_s);
    QByteArray expected = DefaultServerProperties();
    expected.replace("server-port=25565", "server-port=27015");
    expected.replace("rcon.port=25575", "rcon.port=25");
    EXPECT_EQ(properties(), expected);
}

// Non-ASCII text goes into the file as \u escapes, which every server reads
// alike, and comes back into the box as it was typed.
TEST_F(ServerPropertiesPageTest, ChineseMotdIsWrittenEscapedAndShownBack)
{
    writeProperties(DefaultServerProperties());
    open();
    retype(edit("编辑框_MOTD"), u"我的 服务器 §a欢迎"_s);
    QByteArray expected = DefaultServerProperties();
    expected.replace("motd=Tarnwick Minecraft Server",
                     "motd=\\u6211\\u7684 \\u670D\\u52A1\\u5668 \\u00A7a\\u6B22\\u8FCE");
    EXPECT_EQ(properties(), expected);

    edit("编辑框_MOTD")->setText(u"something else"_s);
    showPage(0);
    showPage(2);
    EXPECT_EQ(edit("编辑框_MOTD")->text(), u"我的 服务器 §a欢迎"_s);
    EXPECT_EQ(properties(), expected);
}

// A value longer than its box shows from its start when the page is filled,
// not its end ("wick Minecraft Server"); what the user types stays where the
// cursor is, and the next fill shows the start again.
TEST_F(ServerPropertiesPageTest, FilledBoxesShowTheStartOfTheirValues)
{
    writeProperties(DefaultServerProperties());
    open();
    showPage(2);
    QLineEdit* motd = edit("编辑框_MOTD");
    ASSERT_EQ(motd->text(), u"Tarnwick Minecraft Server"_s);
    ASSERT_GT(motd->fontMetrics().horizontalAdvance(motd->text()), motd->contentsRect().width())
        << "the value fits: nothing to show";
    for (const PropertyControl& control : PropertyControls()) {
        const PropertyUnit* unit = PropertyUnitOf(control.key);
        if (const gui::EditRef* ref = unit ? std::get_if<gui::EditRef>(unit) : nullptr)
            EXPECT_EQ((*form)[*ref]->cursorPosition(), 0) << control.key.toStdString();
    }
    // The cursor, and with it the text, stands at the box's left edge.
    EXPECT_LT(motd->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(), motd->width() / 4);

    motd->setFocus();
    motd->end(false);
    typeText(motd, u"!"_s);
    EXPECT_EQ(motd->text(), u"Tarnwick Minecraft Server!"_s);
    EXPECT_EQ(motd->cursorPosition(), motd->text().size());

    showPage(0);
    showPage(2);
    EXPECT_EQ(motd->cursorPosition(), 0);
}

// Backslashes reach the server as typed, and the style-code tool's escape as
// the section sign: the saved file is read with java.util.Properties itself.
// The box shows the same text when the page is shown again.
TEST_F(ServerPropertiesPageTest, TypedBackslashesAndPastedStyleCodesReachTheServerAsMeant)
{
    writeProperties(DefaultServerProperties());
    open();
    retype(edit("编辑框_主世界名称"), u"world\\"_s);

    form->combo(u"组合框_样式代码_颜色符号"_s)->setCurrentIndex(2);
    QLabel* green = form->label(u"标签_样式代码_绿色"_s);
    QTest::mouseClick(green, Qt::LeftButton, {}, green->rect().center());
    ASSERT_EQ(gui::clipboardText(), u"\\u00A7a"_s);
    QLineEdit* motd = edit("编辑框_MOTD");
    motd->setFocus();
    motd->selectAll();
    QTest::keyClick(motd, Qt::Key_V, Qt::ControlModifier);
    typeText(motd, u"Hello C:\\"_s);

    const JavaProperties read = ReadWithJava(path());
    ASSERT_TRUE(read.read) << read.error.toStdString();
    EXPECT_EQ(read.values.value(u"level-name"_s), u"world\\"_s);
    EXPECT_EQ(read.values.value(u"view-distance"_s), u"10"_s);
    EXPECT_EQ(read.values.value(u"motd"_s), u"§aHello C:\\"_s);
    EXPECT_EQ(read.values.size(), 45);

    showPage(0);
    showPage(2);
    EXPECT_EQ(edit("编辑框_主世界名称")->text(), u"world\\"_s);
    EXPECT_EQ(edit("编辑框_MOTD")->text(), u"§aHello C:\\"_s);
}

// Files written by other programs show their text: UTF-8 as it stands, the
// Windows program's GB18030, escapes.
TEST_F(ServerPropertiesPageTest, ValuesOfOtherWritersAreShownAsText)
{
    QStringEncoder gbk("GB18030");
    const QByteArray gbkName = gbk.encode(u"主 世界"_s);
    const QList<std::pair<QByteArray, QString>> cases{
        {"level-name=主 世界\r\n", u"主 世界"_s},
        {"level-name=" + gbkName + "\r\n", u"主 世界"_s},
        {"level-name=\\u4E3B \\u4E16\\u754C\n", u"主 世界"_s},
        {"level-name=  spaced  \n", u"  spaced  "_s},
    };
    for (const auto& [bytes, shown] : cases) {
        SCOPED_TRACE(bytes.toStdString());
        writeProperties(bytes);
        open();
        EXPECT_EQ(edit("编辑框_主世界名称")->text(), shown);
        EXPECT_EQ(properties(), bytes);
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
    }
}

// A file that cannot be read is never saved over: the controls keep what
// they show, every change is refused and the status bar says why; a good
// read when the page is shown again makes the editor work again.
TEST_F(ServerPropertiesPageTest, UnreadableFileIsNeverSavedOver)
{
    ASSERT_TRUE(QDir().mkpath(path()));  // a folder where the file belongs
    open();
    EXPECT_EQ(statusText(), kServerPropertiesUnreadableMessage);
    EXPECT_EQ(edit("编辑框_服务器端口")->text(), QString());
    EXPECT_EQ(combo("组合框_启用PVP")->currentIndex(), -1);

    form->statusBar(u"状态条_信息"_s)->setSectionText(1, QString());
    choose(combo("组合框_启用PVP"), 1);
    EXPECT_EQ(statusText(), kServerPropertiesUnreadableMessage);
    retype(edit("编辑框_MOTD"), u"x"_s);
    EXPECT_TRUE(QFileInfo(path()).isDir());
    EXPECT_TRUE(QDir(path()).isEmpty());

    ASSERT_TRUE(QDir().rmdir(path()));
    writeProperties("pvp=true\n");
    showPage(2);
    EXPECT_EQ(combo("组合框_启用PVP")->currentIndex(), 0);
    choose(combo("组合框_启用PVP"), 1);
    EXPECT_EQ(properties(), "pvp=false\n"_ba);
}

// A FIFO where the file belongs is never opened, neither at start nor when
// the page is shown again (an open would wait for a writer and freeze the
// window): the user is told as for a folder, and no change replaces it.
TEST_F(ServerPropertiesPageTest, FifoInPlaceOfTheFileIsNeverOpened)
{
    ASSERT_TRUE(QDir().mkpath(programDir.filePath(u"server"_s)));
    ASSERT_TRUE(MakeFifo(path()));
    EXPECT_TRUE(ReturnsPromptly({path()}, [this] { open(); }));
    EXPECT_EQ(statusText(), kServerPropertiesUnreadableMessage);
    EXPECT_EQ(edit("编辑框_服务器端口")->text(), QString());

    form->statusBar(u"状态条_信息"_s)->setSectionText(1, QString());
    EXPECT_TRUE(ReturnsPromptly({path()}, [this] {
        showPage(0);
        showPage(2);
    }));
    EXPECT_EQ(statusText(), kServerPropertiesUnreadableMessage);
    EXPECT_TRUE(ReturnsPromptly({path()}, [this] {
        choose(combo("组合框_启用PVP"), 1);
        retype(edit("编辑框_MOTD"), u"x"_s);
    }));
    EXPECT_EQ(statusText(), kServerPropertiesUnreadableMessage);
    EXPECT_TRUE(IsFifo(path()));
}

TEST_F(ServerPropertiesPageTest, FileWithoutReadPermissionIsNeverSavedOver)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads files whatever their permissions";
    writeProperties(kServerFile);
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::WriteOwner));
    open();
    EXPECT_EQ(statusText(), kServerPropertiesUnreadableMessage);
    choose(combo("组合框_启用PVP"), 1);
    EXPECT_EQ(statusText(), kServerPropertiesUnreadableMessage);
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(properties(), kServerFile);
}

// Bytes that are no properties file at all (a picture saved under the name)
// stay as they are; a change only adds its own line after them.
TEST_F(ServerPropertiesPageTest, ForeignFileKeepsItsBytes)
{
    // A picture's header, its zeros included, with the literal's end.
    const char header[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe";
    QByteArray foreign(header, sizeof header);
    writeProperties(foreign);
    open();
    EXPECT_EQ(edit("编辑框_服务器端口")->text(), QString());
    EXPECT_EQ(properties(), foreign);
    choose(combo("组合框_启用PVP"), 1);
    EXPECT_EQ(properties(), foreign + "\r\npvp=false\r\n");
}

// Damaged files: a last line cut short, mixed and lone line ends, bytes that
// are no text. The change lands in its value; every other byte stays.
TEST_F(ServerPropertiesPageTest, DamagedFileIsChangedInPlace)
{
    struct Case {
        QByteArray bytes;
        const char* unit;
        int item;
        QString typed;
        QByteArray expected;
    };
    const QList<Case> cases{
        {"motd=a\r\npvp=tr", "组合框_启用PVP", 1, {}, "motd=a\r\npvp=false"},
        {"a=1\r\npvp=true\nb=2\r", "组合框_启用PVP", 1, {}, "a=1\r\npvp=false\nb=2\r"},
        {"pvp=true\rmotd=old\r", "编辑框_MOTD", -1, u"新 MOTD"_s, "pvp=true\rmotd=\\u65B0 MOTD\r"},
        {"level-name=\xff\xfe\x01\r\nmotd=old", "编辑框_MOTD", -1, u"中"_s,
         "level-name=\xff\xfe\x01\r\nmotd=\\u4E2D"},
        {"#only a comment", "组合框_启用PVP", 1, {}, "#only a comment\npvp=false\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        writeProperties(c.bytes);
        open();
        if (c.item >= 0)
            choose(combo(c.unit), c.item);
        else
            retype(edit(c.unit), c.typed);
        EXPECT_EQ(properties(), c.expected);
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
    }
}

// The server folder may not be made (a file holds its name): nothing is
// written anywhere and the user is told.
TEST_F(ServerPropertiesPageTest, TemplateThatCannotBeMadeIsTold)
{
    QFile blocker(programDir.filePath(u"server"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("x");
    blocker.close();
    open();
    EXPECT_EQ(statusText(), kServerPropertiesNotCreatedMessage);
    choose(combo("组合框_启用PVP"), 1);
    EXPECT_EQ(statusText(), kServerPropertiesNotCreatedMessage);
    EXPECT_EQ(QFileInfo(programDir.filePath(u"server"_s)).size(), 1);
}

// Switching the format rewrites the game mode and the difficulty in the
// chosen form and remembers the choice; nothing else changes.
TEST_F(ServerPropertiesPageTest, FormatRadiosConvertGameModeAndDifficulty)
{
    writeProperties(kServerFile);
    open("0");
    showPage(6);
    clickRadio("单选框_数字格式配置文件");
    QByteArray numeric = kServerFile;
    numeric.replace("\ngamemode=creative\r\n", "\ngamemode=1\r\n");
    numeric.replace("\ndifficulty=normal\r\n", "\ndifficulty=2\r\n");
    EXPECT_EQ(properties(), numeric);
    EXPECT_TRUE(readConfig().contains("[Properties]\r\nType=1"));

    clickRadio("单选框_英文格式配置文件");
    EXPECT_EQ(properties(), kServerFile);
    EXPECT_TRUE(readConfig().contains("[Properties]\r\nType=0"));

    // A value that is neither a name nor a number of the list stays.
    writeProperties("force-gamemode=true\ngamemode=hardcore\ndifficulty=hard\n");
    clickRadio("单选框_数字格式配置文件");
    EXPECT_EQ(properties(), "force-gamemode=true\ngamemode=hardcore\ndifficulty=3\n"_ba);
}

TEST_F(ServerPropertiesPageTest, PasswordViewButtonTogglesTheMask)
{
    open();
    QLineEdit* password = edit("编辑框_工具箱_RCON密码");
    QPushButton* view = form->button(u"按钮_工具箱_RCON密码查看"_s);
    showPage(5);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(view->text(), u"查看"_s);
    for (const auto& [mode, caption] : {std::pair{QLineEdit::Normal, u"隐藏"_s}, std::pair{QLineEdit::Password, u"查看"_s}}) {
        QTest::mouseClick(view, Qt::LeftButton);
        EXPECT_EQ(password->echoMode(), mode);
        EXPECT_EQ(view->text(), caption);
    }
}

class ServerRewritesPropertiesTest : public ServerRunFixture {};

// A server rewrites the file on its first start (LF line ends, its own order,
// \u escapes). A change made afterwards goes into the server's file, not
// into the copy read before it started, and the server reads back what was
// typed.
TEST_F(ServerRewritesPropertiesTest, ChangeAfterTheServersRewriteKeepsItsFile)
{
    acceptEula();
    {
        QFile f(serverDir() + u"server.properties"_s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(DefaultServerProperties());
    }
    launch(u"-Dtest.rewriteProperties=true"_s);
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();
    EXPECT_TRUE(console().contains(u"Properties motd: Tarnwick Minecraft Server"_s));

    QFile file(serverDir() + u"server.properties"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray rewritten = file.readAll();
    file.close();
    ASSERT_FALSE(rewritten.contains('\r'));
    ASSERT_NE(rewritten, DefaultServerProperties());

    form->tab(u"选择夹_主要"_s)->setCurrentIndex(2);
    QLineEdit* motd = form->edit(u"编辑框_MOTD"_s);
    motd->setFocus();
    motd->selectAll();
    QTest::keyClick(motd, Qt::Key_Backspace);
    typeText(motd, u"服 A"_s);

    QByteArray expected = rewritten;
    expected.replace("\nmotd=Tarnwick Minecraft Server\n", "\nmotd=\\u670D A\n");
    ASSERT_NE(expected, rewritten);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), expected);
    file.close();

    // The next start reads the escape as the character typed.
    form->tab(u"选择夹_主要"_s)->setCurrentIndex(1);
    click("按钮_关闭服务器");
    ASSERT_TRUE(waitForStatus(u"[Offline]"_s));
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForConsole(u"Properties motd: 服 A"_s)) << console().toStdString();
}

} // namespace
