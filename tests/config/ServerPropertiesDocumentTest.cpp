// server.properties as a document: byte-exact changes, the template, loading,
// unreadable files, encodings and other writers.
#include "config/ServerPropertiesDocument.h"

#include "config/PropertyMappings.h"
#include "core/ProgramFolder.h"
#include "runtime/QtPrinters.h"
#include "support/JavaProperties.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <optional>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Each test works in a temporary folder of its own, which goes away with the fixture. Tests either
// put a document on `path()` directly, or make the folder the program folder and use the "server"
// folder inside it; these are two different files.
class ServerPropertiesDocumentTest : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so no test goes on with an empty
    // folder path.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // The program folder is shared by the whole process and would otherwise still point at this
    // test's deleted folder in the next test. Tests that never set it are reset too.
    void TearDown() override { testing::setProgramFolder({}); }

    QString path() const { return dir_.filePath(u"server.properties"_s); }

    // Writes past the document, so a call made after a load plays the part of another program
    // changing the file.
    void writeFile(const QByteArray& bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // The marker text keeps a missing or unreadable file from passing for an empty one in a
    // comparison.
    QByteArray fileBytes() const
    {
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly))
            return "<unreadable>";
        return file.readAll();
    }

    // Sets the file's time well away from now, so a change of it shows.
    void backdate(const QDateTime& when) const
    {
        // ReadWrite is needed because WriteOnly alone would truncate the file, and the time can be
        // set only on an open file.
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    }

    // QFileInfo caches what it reads, so a new one is made for each question to get the time now
    // on disk.
    QDateTime modified() const { return QFileInfo(path()).lastModified(); }

    QTemporaryDir dir_;
};

// Root passes the permission checks of the file system, so tests that take permissions away prove
// nothing under it and skip themselves.
bool runningAsRoot()
{
    return geteuid() == 0;
}

// For the Chinese text used here the result is not valid UTF-8, which lets a test tell the two
// encodings apart.
QByteArray gb18030(const QString& text)
{
    return QStringEncoder("GB18030").encode(text);
}

// One change to one key: the file before, the call's arguments and the whole file after. `mode`
// and `marker` go to both the read and the write; the marker is empty where the mode is 0.
struct ChangeCase
{
    const char* name;
    QByteArray before;
    QString key;
    int mode;
    QString marker;
    // A key that is missing reads the same as one with an empty value, so both are given as {}. A
    // null QString equals an empty one.
    QString oldValue;  // what the key reads before the change
    QString newValue;
    // Compared byte for byte with the file and with the document's own text.
    QByteArray after;
};

// A key counts only as a whole key at the start of a line, in exact case; comments, values and
// longer keys ending in it do not match. A missing key is appended with the line ending the file
// already uses, or LF if the file is empty. If the last line has no break it gets one first, so
// "#c\r\npvp=true" becomes "#c\r\npvp=true\r\nenable-rcon=true\r\n" and the new key does not run
// into the old value.
const ChangeCase kChangeCases[] = {
    {"TrueToFalseChangesOnlyThatValue", "#c\r\nallow-nether=true\r\npvp=true\r\nhardcore=false\r\n", u"pvp"_s, 0, {},
     u"true"_s, u"false"_s, "#c\r\nallow-nether=true\r\npvp=false\r\nhardcore=false\r\n"},
    {"EmptyValueIsSet", "level-seed=\r\nlevel-name=world\r\n", u"level-seed"_s, 0, {}, {}, u"-42"_s,
     "level-seed=-42\r\nlevel-name=world\r\n"},
    {"ValueIsEmptied", "level-seed=123\r\nx=1\r\n", u"level-seed"_s, 0, {}, u"123"_s, {}, "level-seed=\r\nx=1\r\n"},
    {"LastValueWithoutLineBreak", "pvp=true\r\nmotd=old text", u"motd"_s, 0, {}, u"old text"_s, u"new"_s,
     "pvp=true\r\nmotd=new"},
    {"LfOnlyFile", "#c\nmotd=A\npvp=true\nx=1\n", u"pvp"_s, 0, {}, u"true"_s, u"false"_s, "#c\nmotd=A\npvp=false\nx=1\n"},
    {"LoneCrFile", "motd=A\rpvp=true\rx=1\r", u"pvp"_s, 0, {}, u"true"_s, u"false"_s, "motd=A\rpvp=false\rx=1\r"},
    {"MixedEndingsAreKept", "a=1\r\npvp=true\nb=2\r", u"pvp"_s, 0, {}, u"true"_s, u"false"_s, "a=1\r\npvp=false\nb=2\r"},
    {"UpperCaseKeyIsAnotherKey", "PVP=true\r\npvp=false\r\n", u"pvp"_s, 0, {}, u"false"_s, u"true"_s,
     "PVP=true\r\npvp=true\r\n"},
    {"GameModeAfterForceGameMode", "force-gamemode=false\r\ngamemode=creative\r\ndifficulty=easy\r\n", u"gamemode"_s,
     1, u"force-gamemode"_s, u"creative"_s, u"survival"_s,
     "force-gamemode=false\r\ngamemode=survival\r\ndifficulty=easy\r\n"},
    {"GameModeBeforeForceGameMode", "gamemode=creative\r\nforce-gamemode=false\r\n", u"gamemode"_s, 1,
     u"force-gamemode"_s, u"creative"_s, u"1"_s, "gamemode=1\r\nforce-gamemode=false\r\n"},
    {"CommentBeforeTheRealLine", "#pvp=x\r\npvp=true\r\n", u"pvp"_s, 0, {}, u"true"_s, u"false"_s,
     "#pvp=x\r\npvp=false\r\n"},
    {"KeyInsideAValueIsNoKey", "motd=x pvp=false\r\npvp=true\r\n", u"pvp"_s, 0, {}, u"true"_s, u"false"_s,
     "motd=x pvp=false\r\npvp=false\r\n"},
    {"KeyEndingAnotherKeyIsNoKey", "require-resource-pack=false\r\nresource-pack=\r\n", u"resource-pack"_s, 0, {}, {},
     u"https://a.example/p.zip"_s, "require-resource-pack=false\r\nresource-pack=https://a.example/p.zip\r\n"},
    {"MissingKeyAppendedWithCrLf", "#c\r\npvp=true\r\n", u"announce-player-achievements"_s, 0, {}, {}, u"true"_s,
     "#c\r\npvp=true\r\nannounce-player-achievements=true\r\n"},
    {"MissingKeyAppendedWithLf", "#c\npvp=true\n", u"enable-rcon"_s, 0, {}, {}, u"true"_s,
     "#c\npvp=true\nenable-rcon=true\n"},
    {"MissingKeyAfterLastLineWithoutBreak", "#c\r\npvp=true", u"enable-rcon"_s, 0, {}, {}, u"true"_s,
     "#c\r\npvp=true\r\nenable-rcon=true\r\n"},
    {"MissingKeyInEmptyFile", "", u"pvp"_s, 0, {}, {}, u"false"_s, "pvp=false\n"},
    {"LineBreaksInAValueAreDropped", "motd=A\r\npvp=true\r\n", u"motd"_s, 0, {}, u"A"_s, u"one\r\ntwo\nthree\rpvp=x"_s,
     "motd=onetwothreepvp=x\r\npvp=true\r\n"},
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// its struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one the fixture already has.
class DocumentChangeTest : public ServerPropertiesDocumentTest, public ::testing::WithParamInterface<ChangeCase>
{};

TEST_P(DocumentChangeTest, ChangesOnlyTheValue)
{
    const ChangeCase& c = GetParam();
    writeFile(c.before);
    ServerPropertiesDocument document(path());
    // Load and SetPropertyValue return an empty text on success and the message for the user on
    // failure.
    ASSERT_EQ(document.Load(), QString());
    EXPECT_EQ(document.ReadPropertyValue(c.key, c.mode, c.marker), c.oldValue);
    EXPECT_EQ(document.SetPropertyValue(c.key, c.newValue, c.mode, c.marker), QString());
    EXPECT_EQ(fileBytes(), c.after);
    // The text in memory has to follow the file after a save, as the next change starts from it.
    EXPECT_EQ(document.text(), c.after);
    // The value reads back without its line breaks: "one\r\ntwo\nthree\rpvp=x" comes back as
    // "onetwothreepvp=x". Had a break been kept, the tail would have become a second pvp line. The
    // copy is there because remove() changes the string it is called on.
    EXPECT_EQ(document.ReadPropertyValue(c.key, c.mode, c.marker), QString(c.newValue).remove(u'\r').remove(u'\n'));
}

// The case name becomes part of the test name, so it has to be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DocumentChangeTest, ::testing::ValuesIn(kChangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// No marker and a marker at the very start both give an empty result, so a caller cannot tell them
// apart from it. The search minds case: "FORCE-GAMEMODE" is not a match.
TEST(TextBeforeMarkerTest, GivesTheTextInFrontOfTheFirstMarker)
{
    // Of the two markers the first one counts, which leaves the five bytes "a=1\r\n".
    EXPECT_EQ(TextBeforeMarker("a=1\r\nforce-gamemode=x\r\nforce-gamemode", "force-gamemode"), "a=1\r\n"_ba);
    EXPECT_EQ(TextBeforeMarker("force-gamemode=x", "force-gamemode"), QByteArray());
    EXPECT_EQ(TextBeforeMarker("a=1\r\nFORCE-GAMEMODE=x", "force-gamemode"), QByteArray());
    EXPECT_EQ(TextBeforeMarker("", "force-gamemode"), QByteArray());
}

TEST_F(ServerPropertiesDocumentTest, FirstLoadWithoutServerFolderWritesTheTemplate)
{
    // Spelled out in full instead of taken from DefaultServerProperties(), so that the function is
    // checked against something independent. Other tests build their expectations on that
    // function.
    const QByteArray expected =
        "#Minecraft server properties\r\n#Wed Jan 01 18:39:35 CST 2020\r\nspawn-protection=16\r\n"
        "max-tick-time=60000\r\nquery.port=25565\r\ngenerator-settings=\r\nforce-gamemode=false\r\n"
        "allow-nether=true\r\nenforce-whitelist=false\r\ngamemode=survival\r\nbroadcast-console-to-ops=true\r\n"
        "enable-query=false\r\nplayer-idle-timeout=0\r\ndifficulty=easy\r\nbroadcast-rcon-to-ops=true\r\n"
        "spawn-monsters=true\r\nop-permission-level=4\r\npvp=true\r\nsnooper-enabled=false\r\n"
        "level-type=default\r\nhardcore=false\r\nenable-command-block=true\r\nmax-players=20\r\n"
        "network-compression-threshold=256\r\nresource-pack-sha1=\r\nmax-world-size=29999984\r\n"
        "function-permission-level=2\r\nrcon.port=25575\r\nserver-port=25565\r\ndebug=false\r\nserver-ip=\r\n"
        "spawn-npcs=true\r\nallow-flight=false\r\nlevel-name=world\r\nview-distance=10\r\nresource-pack=\r\n"
        "spawn-animals=true\r\nwhite-list=false\r\nrcon.password=\r\ngenerate-structures=true\r\n"
        "online-mode=false\r\nmax-build-height=256\r\nlevel-seed=\r\nuse-native-transport=true\r\n"
        "prevent-proxy-connections=false\r\nenable-rcon=false\r\nmotd=Tarnwick Minecraft Server\r\n";
    // Two comment lines and 45 properties, each ended by CRLF. This guards the literal itself
    // against a lost line or a bare LF.
    ASSERT_EQ(expected.count("\r\n"), 47);

    // Has to come before SharedServerProperties(), whose path is taken from the program folder.
    testing::setProgramFolder(dir_.path());
    const QString file = dir_.filePath(u"server/server.properties"_s);
    // With no "server" folder yet, Load has to create the folder as well as the file.
    ASSERT_FALSE(QFileInfo::exists(dir_.filePath(u"server"_s)));
    ServerPropertiesDocument& document = SharedServerProperties();
    EXPECT_EQ(document.path(), file);
    // While the program folder stays the same, later calls hand out the same object, so its users
    // share one text.
    EXPECT_EQ(&SharedServerProperties(), &document);
    ASSERT_EQ(document.Load(), QString());

    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), expected);
    EXPECT_EQ(DefaultServerProperties(), expected);

    // "announce-player-achievements" is not in the template and still reads as empty, just like
    // "level-seed", which is there without a value.
    const std::pair<QString, QString> shown[] = {
        {u"server-port"_s, u"25565"_s},      {u"spawn-protection"_s, u"16"_s},
        {u"level-name"_s, u"world"_s},       {u"max-world-size"_s, u"29999984"_s},
        {u"max-players"_s, u"20"_s},         {u"max-build-height"_s, u"256"_s},
        {u"motd"_s, u"Tarnwick Minecraft Server"_s}, {u"rcon.port"_s, u"25575"_s},
        {u"level-seed"_s, u""_s},            {u"rcon.password"_s, u""_s},
        {u"announce-player-achievements"_s, u""_s},
    };
    for (const auto& [key, value] : shown)
        EXPECT_EQ(document.ReadPropertyValue(key), value) << key.toStdString();
    // In the template "force-gamemode=false" comes before "gamemode=survival", so a search that
    // took the tail of the longer key would answer "false".
    EXPECT_EQ(document.ReadPropertyValue(u"gamemode"_s, 1, u"force-gamemode"_s), u"survival"_s);
}

// A program folder change has to lead to a document for the new folder. `first` is not touched
// once the folder has changed; code that holds such a reference should ask again after a change.
TEST_F(ServerPropertiesDocumentTest, SharedDocumentFollowsTheProgramFolder)
{
    testing::setProgramFolder(dir_.path());
    ServerPropertiesDocument& first = SharedServerProperties();
    ASSERT_EQ(first.Load(), QString());
    QTemporaryDir other;
    testing::setProgramFolder(other.path());
    ServerPropertiesDocument& second = SharedServerProperties();
    EXPECT_EQ(second.path(), other.filePath(u"server/server.properties"_s));
    // The new document has not been loaded, and the template read for the first folder must not
    // carry over to it.
    EXPECT_TRUE(second.text().isEmpty());
}

// SetPropertyValue works without a Load before it: it loads first, which here writes the template,
// and then changes the value in it.
TEST_F(ServerPropertiesDocumentTest, FirstChangeLoadsTheDocument)
{
    ServerPropertiesDocument document(path());
    EXPECT_EQ(document.SetPropertyValue(u"pvp"_s, u"false"_s), QString());
    QByteArray expected = DefaultServerProperties();
    // The line breaks on both sides tie the replacement to the complete line.
    expected.replace("\r\npvp=true\r\n", "\r\npvp=false\r\n");
    EXPECT_EQ(fileBytes(), expected);
}

TEST_F(ServerPropertiesDocumentTest, LoadAndReadingWriteNothing)
{
    // Full of things a rewrite would be tempted to tidy: LF endings, no break after the last line,
    // a lower-case level type, an escape and an upper-case switch value. If reading saved a
    // normalised form, these bytes would differ.
    const QByteArray fixture = "#c\ngamemode=survival\ndifficulty=easy\nlevel-type=default\nmotd=\\u4E2D x\npvp=TRUE";
    writeFile(fixture);
    const QDateTime when = QDateTime::currentDateTime().addDays(-30);
    // A month back, because a rewrite within the same moment as the first write could leave the
    // time looking unchanged.
    backdate(when);
    // Read back from the disk instead of using `when`, as the file system may store the time more
    // coarsely than QDateTime holds it.
    const QDateTime before = modified();
    ServerPropertiesDocument document(path());
    ASSERT_EQ(document.Load(), QString());
    // Goes through the reads and selections of the editor's controls in both formats. The results
    // do not matter here, only that asking for them leaves the file alone.
    for (PropertiesFormat format : {PropertiesFormat::English, PropertiesFormat::Numeric}) {
        for (const PropertyControl& control : PropertyControls()) {
            const QString value = document.ReadPropertyValue(control.key, control.searchMode, control.marker);
            SelectionForPropertyValue(control.kind, value, format);
        }
    }
    // Loading again over a document that is already loaded must not write either.
    ASSERT_EQ(document.Load(), QString());
    EXPECT_EQ(fileBytes(), fixture);
    EXPECT_EQ(modified(), before);
    // Hidden files are listed too, so a lock or temporary file left behind would show.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"server.properties"_s});
}

// Opening a folder as a file fails for root as well, so this covers an unreadable path without the
// skip that the permission tests need.
TEST_F(ServerPropertiesDocumentTest, FolderInPlaceOfTheFileIsNeverReplaced)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir(u"server.properties"_s));
    ServerPropertiesDocument document(path());
    // Something exists at the path but cannot be read, so this must not count as a missing file,
    // for which Load would write the template.
    EXPECT_EQ(document.Load(), kServerPropertiesUnreadableMessage);
    EXPECT_FALSE(document.isUsable());
    EXPECT_EQ(document.ReadPropertyValue(u"pvp"_s), QString());
    // The refusal gives the same message as the load, so the user learns the cause even if the
    // load's answer was not shown.
    EXPECT_EQ(document.SetPropertyValue(u"pvp"_s, u"false"_s), kServerPropertiesUnreadableMessage);
    EXPECT_TRUE(QFileInfo(path()).isDir());
    // Nothing was left inside the folder by the refused save.
    EXPECT_TRUE(QDir(path()).isEmpty());

    // A later good read makes the document usable again.
    ASSERT_TRUE(QDir(dir_.path()).rmdir(u"server.properties"_s));
    // The same document object recovers; it need not be made anew after an error.
    writeFile("pvp=true\r\n");
    EXPECT_EQ(document.Load(), QString());
    EXPECT_EQ(document.SetPropertyValue(u"pvp"_s, u"false"_s), QString());
    EXPECT_EQ(fileBytes(), "pvp=false\r\n"_ba);
}

// The document holds a good text from its load, yet must not write it over something it can no
// longer read. A file that is merely gone is another case: the change is then saved from memory,
// as the FileDeleted case below shows.
TEST_F(ServerPropertiesDocumentTest, FileUnreadableSinceTheLoadIsNotSavedOver)
{
    writeFile("pvp=true\r\n");
    ServerPropertiesDocument document(path());
    ASSERT_EQ(document.Load(), QString());
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(u"server.properties"_s));
    EXPECT_EQ(document.SetPropertyValue(u"pvp"_s, u"false"_s), kServerPropertiesUnreadableMessage);
    // The failed look at the disk withdraws the earlier good load, so further changes are refused
    // until a load succeeds.
    EXPECT_FALSE(document.isUsable());
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

TEST_F(ServerPropertiesDocumentTest, TemplateThatCannotBeWrittenRefusesChanges)
{
    // A plain file where the server folder should be.
    testing::setProgramFolder(dir_.path());
    const QString folder = dir_.filePath(u"server"_s);
    {
        // A plain file of that name makes creating the folder impossible, under root too, so the
        // test needs no skip.
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.write("x");
    }
    ServerPropertiesDocument document(ServerPropertiesPath());
    // Not the unreadable message: here there is no properties file at all, and it is the writing
    // of the template that fails.
    EXPECT_EQ(document.Load(), kServerPropertiesNotCreatedMessage);
    EXPECT_FALSE(document.isUsable());
    EXPECT_EQ(document.SetPropertyValue(u"pvp"_s, u"false"_s), kServerPropertiesNotCreatedMessage);
    EXPECT_TRUE(QFileInfo(folder).isFile());
    // One byte is the "x" written above, so the file in the way was neither replaced nor emptied.
    EXPECT_EQ(QFileInfo(folder).size(), 1);
}

TEST_F(ServerPropertiesDocumentTest, UnreadableFileIsNeverOverwritten)
{
    if (runningAsRoot())
        GTEST_SKIP() << "root reads files whatever their permissions";
    const QByteArray fixture = "#keep\r\npvp=true\r\n";
    writeFile(fixture);
    // Write permission without read permission is the telling combination: a save would get
    // through, so the content survives only if the document refuses to save what it could not
    // read.
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::WriteOwner));
    ServerPropertiesDocument document(path());
    EXPECT_EQ(document.Load(), kServerPropertiesUnreadableMessage);
    EXPECT_EQ(document.SetPropertyValue(u"pvp"_s, u"false"_s), kServerPropertiesUnreadableMessage);
    // Reading has to be allowed again first, or fileBytes() would return its marker text.
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(fileBytes(), fixture);
}

TEST_F(ServerPropertiesDocumentTest, FailedSaveInReadOnlyFolderKeepsFileAndDocument)
{
    if (runningAsRoot())
        GTEST_SKIP() << "root writes into folders whatever their permissions";
    const QByteArray fixture = "#keep\r\npvp=true\r\n";
    writeFile(fixture);
    ServerPropertiesDocument document(path());
    ASSERT_EQ(document.Load(), QString());
    // The execute bit keeps the folder enterable, so the file in it can still be read. Without the
    // write bit no file can be created or renamed there. The file itself stays writable, so a save
    // that wrote into it in place would succeed and fail this test.
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), readOnly));
    const QString error = document.SetPropertyValue(u"pvp"_s, u"false"_s);
    // Given back before the checks, whose failure must not leave a folder that QTemporaryDir
    // cannot clear.
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), readOnly | QFileDevice::WriteOwner));
    // Only the start is compared, because the message may go on with a detail of the failure.
    EXPECT_TRUE(error.startsWith(kServerPropertiesNotSavedMessage)) << error.toStdString();
    EXPECT_EQ(fileBytes(), fixture);
    // The refused value must not stay in memory either, or a later save of another key would write
    // it along.
    EXPECT_EQ(document.text(), fixture);
}

TEST_F(ServerPropertiesDocumentTest, FailedSaveSaysSoAndKeepsTheDocument)
{
    // The server folder is taken away and a plain file put in its place: the
    // folder cannot be made again, so the save fails whoever runs the test.
    testing::setProgramFolder(dir_.path());
    ServerPropertiesDocument document(ServerPropertiesPath());
    ASSERT_EQ(document.Load(), QString());
    // The folder is moved, not deleted, so the loaded file can still be compared at the end.
    ASSERT_TRUE(QDir(dir_.path()).rename(u"server"_s, u"moved"_s));
    // `path()` is in the temporary folder itself, not the document's own path under "server". The
    // file is written there first and then renamed into the place of the folder.
    writeFile("not a folder");
    ASSERT_TRUE(QFile::rename(path(), dir_.filePath(u"server"_s)));
    const QString error = document.SetPropertyValue(u"pvp"_s, u"false"_s);
    EXPECT_TRUE(error.startsWith(kServerPropertiesNotSavedMessage)) << error.toStdString();
    EXPECT_EQ(document.text(), DefaultServerProperties());
    // The old value is still read, so a page filled again after the error shows what is really
    // stored.
    EXPECT_EQ(document.ReadPropertyValue(u"pvp"_s), u"true"_s);
    QFile moved(dir_.filePath(u"moved/server.properties"_s));
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), DefaultServerProperties());
}

TEST_F(ServerPropertiesDocumentTest, ChineseMotdIsWrittenAsEscapesAndReadBackAsTyped)
{
    writeFile(DefaultServerProperties());
    // Holds the section sign twice, once as the character and once as a typed six-character
    // escape, beside Chinese text and an emoji.
    const QString typed = u"我的服务器 §a欢迎😀 \\u00A7 ok"_s;
    {
        ServerPropertiesDocument document(path());
        ASSERT_EQ(document.Load(), QString());
        EXPECT_EQ(document.SetPropertyValue(u"motd"_s, typed), QString());
    }
    QByteArray expected = DefaultServerProperties();
    expected.replace("motd=Tarnwick Minecraft Server",
                     "motd=\\u6211\\u7684\\u670D\\u52A1\\u5668 \\u00A7a\\u6B22\\u8FCE\\uD83D\\uDE00 \\u00A7 ok");
    EXPECT_EQ(fileBytes(), expected);

    // A second document makes sure the value comes from the file and not from what the first one
    // kept in memory.
    ServerPropertiesDocument reloaded(path());
    ASSERT_EQ(reloaded.Load(), QString());
    // The typed escape comes back as the character itself, since the file no longer tells which of
    // the two was typed.
    EXPECT_EQ(reloaded.ReadPropertyValue(u"motd"_s), u"我的服务器 §a欢迎😀 § ok"_s);
}

// What is typed into a box is what the server reads, whatever follows the
// value in the file: the saved file is read with java.util.Properties itself.
struct TypedCase {
    const char* name;
    QString typed;
    QString read;  // what the server reads
    QString shown; // what the box shows when the page is loaded again
};

const TypedCase kTypedCases[] = {
    {"TrailingBackslash", u"world\\"_s, u"world\\"_s, u"world\\"_s},
    {"TwoBackslashes", u"a\\\\b"_s, u"a\\\\b"_s, u"a\\\\b"_s},
    {"WindowsPath", u"C:\\path\\"_s, u"C:\\path\\"_s, u"C:\\path\\"_s},
    {"StyleCodeEscape", u"\\u00A7aHello"_s, u"§aHello"_s, u"§aHello"_s},
    {"Chinese", u"我的世界 主城"_s, u"我的世界 主城"_s, u"我的世界 主城"_s},
    {"EqualsSign", u"a=b"_s, u"a=b"_s, u"a=b"_s},
    {"Hash", u"#x"_s, u"#x"_s, u"#x"_s},
    {"Bang", u"!x"_s, u"!x"_s, u"!x"_s},
    {"LeadingSpaces", u"  world"_s, u"  world"_s, u"  world"_s},
    {"Colon", u":"_s, u":"_s, u":"_s},
    {"Empty", u""_s, u""_s, u""_s},
    {"SecondLineOfAMotd", u"one\\ntwo"_s, u"one\ntwo"_s, u"one\\ntwo"_s},
    {"LowerCaseEscape", u"\\u00a7a"_s, u"§a"_s, u"§a"_s},
    {"EscapeWithoutFourDigits", u"C:\\users\\u12"_s, u"C:\\users\\u12"_s, u"C:\\users\\u12"_s},
    {"EscapedBackslashBeforeN", u"\\u005Cn"_s, u"\\n"_s, u"\\u005Cn"_s},
    {"OtherEscapeLettersAreText", u"\\t\\:\\=\\ "_s, u"\\t\\:\\=\\ "_s, u"\\t\\:\\=\\ "_s},
    {"TypedLineBreaksAreDropped", u"one\r\ntwo\n"_s, u"onetwo"_s, u"onetwo"_s},
    {"CarriageReturnEscape", u"a\\u000Db"_s, u"a\rb"_s, u"a\\u000Db"_s},
};

void PrintTo(const TypedCase& c, std::ostream* os)
{
    *os << c.name;
}

class DocumentTypedTest : public ServerPropertiesDocumentTest, public ::testing::WithParamInterface<TypedCase> {};

// The template's properties as a reader sees them (it holds no escapes).
QMap<QString, QString> templateProperties()
{
    QMap<QString, QString> values;
    // Splitting at LF leaves a CR on each line, and an empty piece after the last break; trimming
    // removes the one and makes the other fail the test for empty text.
    for (const QByteArray& line : DefaultServerProperties().split('\n')) {
        const QString text = QString::fromLatin1(line).trimmed();
        // The key is what stands before the first "=". The value is everything after it, further
        // "=" signs included, and empty for lines such as "level-seed=".
        if (!text.isEmpty() && !text.startsWith(u'#'))
            values.insert(text.section(u'=', 0, 0), text.section(u'=', 1));
    }
    return values;
}

TEST_P(DocumentTypedTest, ServerReadsWhatWasTyped)
{
    const TypedCase& c = GetParam();
    // The whole template is used because "level-name" sits in the middle of it: a value ending in
    // a bare backslash would join the next line, and that shows in the neighbouring key.
    writeFile(DefaultServerProperties());
    {
        ServerPropertiesDocument document(path());
        ASSERT_EQ(document.Load(), QString());
        ASSERT_EQ(document.SetPropertyValue(u"level-name"_s, c.typed), QString());
    }
    const JavaProperties read = ReadWithJava(path());
    ASSERT_TRUE(read.read) << read.error.toStdString();
    QMap<QString, QString> expected = templateProperties();
    // "view-distance" is the line right after "level-name". This makes sure it is among the
    // expected values, so that losing it cannot go unnoticed.
    ASSERT_EQ(expected.value(u"view-distance"_s), u"10"_s);
    expected[u"level-name"_s] = c.read;
    // Comparing the whole map shows a swallowed neighbour or an extra key as well as a wrong
    // value.
    EXPECT_EQ(read.values, expected);

    ServerPropertiesDocument reloaded(path());
    ASSERT_EQ(reloaded.Load(), QString());
    EXPECT_EQ(reloaded.ReadPropertyValue(u"level-name"_s), c.shown);
    // Saving what is shown leaves the file as it is.
    const QByteArray saved = fileBytes();
    // Guards against a value gaining or losing backslashes with each load and save of a page
    // nobody edited.
    EXPECT_EQ(reloaded.SetPropertyValue(u"level-name"_s, c.shown), QString());
    EXPECT_EQ(fileBytes(), saved);
}

INSTANTIATE_TEST_SUITE_P(Cases, DocumentTypedTest, ::testing::ValuesIn(kTypedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The way from bytes in the file to the text in the box, for files the document did not write
// itself.
struct DisplayCase
{
    const char* name;
    // Bytes and not a QString, since the rows hold text in different encodings.
    QByteArray line;  // "motd=" + this
    QString shown;
};

const DisplayCase kDisplayCases[] = {
    {"LowerCaseEscape", "\\u4e2d\\u6587", u"中文"_s},
    // The server reads one backslash and "u0041"; shown so, it would save as "A".
    {"EscapedBackslashIsNoEscape", "C:\\\\u0041", u"C:\\u005Cu0041"_s},
    {"EscapedBackslashAtTheEnd", "world\\\\", u"world\\"_s},
    {"EscapesOfTheServersWriter", "minecraft\\:normal\\=x", u"minecraft:normal=x"_s},
    {"SecondLineOfAMotd", "one\\ntwo", u"one\\ntwo"_s},
    {"ShortEscapeStaysAsItStands", "a\\u12 b\\uZZZZ", u"a\\u12 b\\uZZZZ"_s},
    {"RawUtf8", "\xe4\xb8\xad\xe6\x96\x87", u"中文"_s},
    {"Gb18030File", "\xd6\xd0\xce\xc4", u"中文"_s},
};

void PrintTo(const DisplayCase& c, std::ostream* os)
{
    *os << c.name;
}

class DocumentDisplayTest : public ServerPropertiesDocumentTest, public ::testing::WithParamInterface<DisplayCase>
{};

TEST_P(DocumentDisplayTest, ShowsTheValueAsText)
{
    // Joined as bytes, so the row reaches the file without any conversion.
    writeFile("pvp=true\r\nmotd=" + GetParam().line + "\r\n");
    ServerPropertiesDocument document(path());
    ASSERT_EQ(document.Load(), QString());
    EXPECT_EQ(document.ReadPropertyValue(u"motd"_s), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, DocumentDisplayTest, ::testing::ValuesIn(kDisplayCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A value in the file's old encoding is rewritten only when it really changes.
TEST_F(ServerPropertiesDocumentTest, UnchangedValueKeepsItsBytes)
{
    const QByteArray motd = gb18030(u"我的服务器"_s);
    const QByteArray fixture = "#c\r\nmotd=" + motd + "\r\npvp=true\r\n";
    writeFile(fixture);
    backdate(QDateTime::currentDateTime().addDays(-30));
    const QDateTime before = modified();
    ServerPropertiesDocument document(path());
    ASSERT_EQ(document.Load(), QString());
    ASSERT_EQ(document.ReadPropertyValue(u"motd"_s), u"我的服务器"_s);

    // The text equals what is already read from the file, so nothing is written, and the file's
    // time stays as well.
    EXPECT_EQ(document.SetPropertyValue(u"motd"_s, u"我的服务器"_s), QString());
    EXPECT_EQ(fileBytes(), fixture);
    EXPECT_EQ(modified(), before);

    EXPECT_EQ(document.SetPropertyValue(u"pvp"_s, u"false"_s), QString());
    // A real change of another key saves the file, yet the motd bytes are carried over as they
    // were and not decoded and encoded again.
    EXPECT_EQ(fileBytes(), "#c\r\nmotd=" + motd + "\r\npvp=false\r\n");
    EXPECT_EQ(document.ReadPropertyValue(u"motd"_s), u"我的服务器"_s);
}

// What another program did to the file between the load and the change, and what the file has to
// hold once the change is saved.
struct OtherWriterCase
{
    const char* name;
    std::optional<QByteArray> rewritten;  // nothing: the file was deleted
    // True leaves the size as the sole sign of the rewrite; false moves the time on by one second.
    bool keepTime;                        // the rewritten file gets the loaded file's time back
    QByteArray after;                     // once pvp is set to false
};

// A changed size or a changed time is enough to have the file read again before the change is
// applied. The first case therefore ends with the other writer's LF lines and new key, and the
// second with its "motd=B". A deleted file has nothing to read again, so the loaded text, "motd=A"
// included, is written with the change.
const OtherWriterCase kOtherWriterCases[] = {
    // The server's first start rewrites the file with LF endings and keys of
    // its own; here its size alone tells.
    {"ServerRewroteWithLf", QByteArray("#Minecraft server properties\n#Thu Jan 02 10:00:00 UTC 2020\n"
                                       "enable-jmx-monitoring=false\npvp=true\nmotd=Tarnwick Minecraft Server\n"),
     true,
     "#Minecraft server properties\n#Thu Jan 02 10:00:00 UTC 2020\nenable-jmx-monitoring=false\npvp=false\n"
     "motd=Tarnwick Minecraft Server\n"},
    // Same size as before: only the modification time tells.
    {"SameSizeNewTime", QByteArray("#c\r\nmotd=B\r\npvp=true\r\n"), false, "#c\r\nmotd=B\r\npvp=false\r\n"},
    {"FileDeleted", std::nullopt, false, "#c\r\nmotd=A\r\npvp=false\r\n"},
};

void PrintTo(const OtherWriterCase& c, std::ostream* os)
{
    *os << c.name;
}

class DocumentOtherWriterTest : public ServerPropertiesDocumentTest,
                                public ::testing::WithParamInterface<OtherWriterCase>
{};

TEST_P(DocumentOtherWriterTest, ChangeKeepsWhatTheOtherWriterLeft)
{
    const OtherWriterCase& c = GetParam();
    writeFile("#c\r\nmotd=A\r\npvp=true\r\n");
    const QDateTime loaded = QDateTime::currentDateTime().addDays(-30);
    // The loaded time lies in the past so that both rewrites can be given a chosen time: the same
    // one, or one a second later.
    backdate(loaded);
    ServerPropertiesDocument document(path());
    ASSERT_EQ(document.Load(), QString());
    if (c.rewritten) {
        writeFile(*c.rewritten);
        // A whole second, so that the difference survives on a file system that keeps times
        // coarsely.
        backdate(c.keepTime ? loaded : loaded.addSecs(1));
        // Makes sure the disk really holds the equal or different time the case needs; otherwise
        // the case would pass or fail for another reason than the one it is named for.
        ASSERT_EQ(modified() == loaded, c.keepTime);
    } else {
        ASSERT_TRUE(QFile::remove(path()));
    }
    // No Load in between: SetPropertyValue itself has to notice the other writer.
    EXPECT_EQ(document.SetPropertyValue(u"pvp"_s, u"false"_s), QString());
    EXPECT_EQ(fileBytes(), c.after);
    // The document has taken over the other writer's lines too, not just put its own change on
    // disk.
    EXPECT_EQ(document.text(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, DocumentOtherWriterTest, ::testing::ValuesIn(kOtherWriterCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
