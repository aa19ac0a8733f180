/*
 * Exercises IniFile on real files in a temporary folder and compares the bytes on disk after
 * writes. A test puts a fixture in place, opens an IniFile on its path, then reads or writes by
 * section and key. Lookups ignore case and take the first match; a write touches only the line it
 * needs and keeps the file's line breaks, BOM and encoding. write returns false and leaves the
 * file as it was when a name or value is unfit, or when the file cannot be read as settings or
 * cannot be replaced.
 */
#include "core/IniFile.h"
#include "core/TextEncoding.h"
#include "support/RandomBytes.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// GoogleTest builds a new object for each test, so each gets its own folder, and config.ini does
// not exist until the test creates it.
class IniFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString path() const { return dir_.filePath(QStringLiteral("config.ini")); }

    // Replaces the whole file and closes it on return, so the bytes are there for the next read.
    // It returns void because the ASSERT macros need that; a failed one leaves only this helper,
    // and the calling test goes on, marked as failed.
    void writeFixture(const QByteArray& bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Reads the file directly, not through IniFile. The marker equals no expected content, so a
    // file that cannot be opened fails the comparison instead of passing as empty.
    QByteArray fileBytes() const
    {
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray("<unreadable>");
        return file.readAll();
    }

    QTemporaryDir dir_;
};

// Both overloads turn Qt types into std::string, which GoogleTest prints as readable text when a
// comparison fails.
std::string str(const QByteArray& bytes)
{
    return bytes.toStdString();
}

std::string str(const QString& text)
{
    return text.toStdString();
}

// In C++20 a u8 literal has the type char8_t, hence the cast. The length is found by the
// terminating zero, so the text cannot contain a zero byte.
QByteArray u8(const char8_t* text)
{
    return QByteArray(reinterpret_cast<const char*>(text));
}

// Permissions do not stop root, so tests that rely on them cannot run as root.
bool runningAsRoot()
{
    return geteuid() == 0;
}

TEST_F(IniFileTest, ReadsValuesAsTheProfileFunctionsDo)
{
    // The last section repeats the first one's name in another case and holds both a new key and a
    // repeated one, to show which section a lookup uses.
    writeFixture(u8(u8"; leading comment\r\n"
                    u8"orphan=outside any section\r\n"
                    u8"  [Window]  \r\n"
                    u8"Top=真\r\n"
                    u8"top=second\r\n"
                    u8"a=b=c\r\n"
                    u8"  spaced   =   \"x y\"  \r\n"
                    u8"empty=\"\"\r\n"
                    u8"single='q'\r\n"
                    u8"lone=\"\r\n"
                    u8"mixed=\"x'\r\n"
                    u8"inner=\"a\"b\"\r\n"
                    u8"tabs=\tv\t\r\n"
                    u8"novalue=\r\n"
                    u8"just text line\r\n"
                    u8";Commented=1\r\n"
                    u8"[Core]\r\n"
                    u8"CoreName=first.jar\r\n"
                    u8"[window]\r\n"
                    u8"Late=second occurrence\r\n"
                    u8"Top=假\r\n"));
    const IniFile ini(path());
    // This text occurs nowhere in the fixture, so a key with an empty value can be told from a
    // missing one.
    const QString fallback = QStringLiteral("<default>");

    // The first equals sign splits a line, so a=b=c gives b=c. Outer blanks go first, then one
    // pair of equal quotes: "a"b" becomes a"b, while a single quote mark or two different ones
    // stay. Only the first section of a name counts, so Late is not found and the later Top has no
    // effect.
    const struct
    {
        const char* section;
        const char* key;
        QString expected;
    } cases[] = {
        {"WINDOW", "TOP", QStringLiteral(u"真")}, // first key of the first section
        {"window", "a", QStringLiteral("b=c")},
        {"Window", "SPACED", QStringLiteral("x y")},
        {"Window", "empty", QString()},
        {"Window", "single", QStringLiteral("q")},
        {"Window", "lone", QStringLiteral("\"")},
        {"Window", "mixed", QStringLiteral("\"x'")},
        {"Window", "inner", QStringLiteral("a\"b")},
        {"Window", "tabs", QStringLiteral("v")},
        {"Window", "novalue", QString()},
        {"Window", "Late", fallback}, // only in the second [window]
        {"Window", "orphan", fallback},
        {"Window", "just text line", fallback},
        {"Window", ";Commented", fallback},
        {"Window", "Commented", fallback},
        {"core", "corename", QStringLiteral("first.jar")},
        {"Core", "Top", fallback},
        {"Missing", "Top", fallback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(str(ini.read(QString::fromLatin1(c.section), QString::fromLatin1(c.key), fallback)),
                  str(c.expected));
    }
}

TEST_F(IniFileTest, MissingFileGivesTheDefault)
{
    const IniFile ini(path());
    EXPECT_EQ(str(ini.read(QStringLiteral("Core"), QStringLiteral("CoreName"),
                           QStringLiteral("start.jar"))),
              "start.jar");
    // Constructing the object and reading through it must not create the file.
    EXPECT_FALSE(QFileInfo::exists(path()));
}

TEST_F(IniFileTest, EveryReadSeesTheFileAsItIsNow)
{
    writeFixture("[RAM]\nByteType=M\n");
    // The same object serves both reads, so a value kept from the first would show up as M in the
    // second.
    const IniFile ini(path());
    EXPECT_EQ(str(ini.read(QStringLiteral("RAM"), QStringLiteral("ByteType"))), "M");
    writeFixture("[RAM]\nByteType=G\n");
    EXPECT_EQ(str(ini.read(QStringLiteral("RAM"), QStringLiteral("ByteType"))), "G");
}

TEST_F(IniFileTest, SingleWriteChangesOnlyWhatItMust)
{
    // A new key goes after the last key line of its section, or after the header if there is none,
    // so blank lines and trailing comments stay below it. The line break follows the file: one
    // CRLF anywhere, or an empty file, means CRLF, otherwise LF. Without a final break the added
    // line gets one before it and none after: Top=假 is followed by LF and OpenRun=真.
    const struct
    {
        const char* name;
        QByteArray before;
        const char8_t* section;
        const char8_t* key;
        // Unlike section and key, the value is compared with its case: m over M is a change that
        // has to be written.
        const char8_t* value;
        QByteArray after;
    } cases[] = {
        {"replaced in place, key keeps its spelling and the blanks before the value",
         u8(u8"[window]\r\ntOp = 假\r\nOpenRun=假\r\n"), u8"Window", u8"TOP", u8"真",
         u8(u8"[window]\r\ntOp = 真\r\nOpenRun=假\r\n")},
        {"value compared with its case", "[RAM]\nByteType=M\n", u8"RAM", u8"ByteType", u8"m",
         "[RAM]\nByteType=m\n"},
        {"empty value", "[Window]\nSubtitle=old\n", u8"Window", u8"Subtitle", u8"",
         "[Window]\nSubtitle=\n"},
        {"new key goes inside its section, before the blank line",
         u8(u8"[Window]\r\nTop=假\r\n\r\n[Core]\r\nCoreName=a.jar\r\n"), u8"window", u8"Minimize",
         u8"真", u8(u8"[Window]\r\nTop=假\r\nMinimize=真\r\n\r\n[Core]\r\nCoreName=a.jar\r\n")},
        {"new key after the last key line, before a trailing comment",
         "[Task]\nA=1\n; about Core\n[Core]\n", u8"Task", u8"CountdownSaveType", u8"2",
         "[Task]\nA=1\nCountdownSaveType=2\n; about Core\n[Core]\n"},
        {"section without keys: new key right after its header", "[Task]\n\n[Core]\n", u8"Task",
         u8"CountdownSaveType", u8"1", "[Task]\nCountdownSaveType=1\n\n[Core]\n"},
        {"new section at the end, CRLF file stays CRLF", u8(u8"[Window]\r\nTop=假\r\n"), u8"Core",
         u8"CoreName", u8"x.jar", u8(u8"[Window]\r\nTop=假\r\n[Core]\r\nCoreName=x.jar\r\n")},
        {"new section in an LF file", "; c\n[A]\nx=1\n", u8"B", u8"y", u8"2",
         "; c\n[A]\nx=1\n[B]\ny=2\n"},
        {"file without a final line break keeps ending that way", u8(u8"[Window]\nTop=假"),
         u8"Window", u8"OpenRun", u8"真", u8(u8"[Window]\nTop=假\nOpenRun=真")},
        {"new section after a last line without a line break", u8(u8"[Window]\r\nTop=假"), u8"RAM",
         u8"ByteType", u8"G", u8(u8"[Window]\r\nTop=假\r\n[RAM]\r\nByteType=G")},
        {"a file with any CRLF gets CRLF", "[A]\nx=1\r\n", u8"A", u8"y", u8"2",
         "[A]\nx=1\r\ny=2\r\n"},
        {"empty file", "", u8"Core", u8"CoreName", u8"x", "[Core]\r\nCoreName=x\r\n"},
        {"second section of a name is left alone", "[Core]\nA=1\n[Window]\n[core]\nB=2\n",
         u8"CORE", u8"B", u8"3", "[Core]\nA=1\nB=3\n[Window]\n[core]\nB=2\n"},
        {"only the first of two equal keys is replaced", "[Core]\nA=1\na=2\n", u8"Core", u8"A",
         u8"9", "[Core]\nA=9\na=2\n"},
        {"Chinese names and values", u8(u8"[Window]\n"), u8"窗口", u8"标题", u8"我的 服务器",
         u8(u8"[Window]\n[窗口]\n标题=我的 服务器\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFixture(c.before);
        IniFile ini(path());
        const QString section = QString::fromUtf8(reinterpret_cast<const char*>(c.section));
        const QString key = QString::fromUtf8(reinterpret_cast<const char*>(c.key));
        const QString value = QString::fromUtf8(reinterpret_cast<const char*>(c.value));
        EXPECT_TRUE(ini.write(section, key, value));
        EXPECT_EQ(str(fileBytes()), str(c.after));
        // The default differs from every value in the table, so this also shows that an empty
        // value just written is found and not missing.
        EXPECT_EQ(str(ini.read(section, key, QStringLiteral("<default>"))), str(value));
    }
}

TEST_F(IniFileTest, SeveralWritesKeepEveryOtherByte)
{
    // The BOM, the comments, the unknown key with its odd blanks and the double blank line must
    // all come through the writes unchanged.
    writeFixture(u8(u8"\xEF\xBB\xBF; 设置\n"
                    u8"[Window]\n"
                    u8"Top=假\n"
                    u8"; note\n"
                    u8"Unknown = keep  me \n"
                    u8"\n"
                    u8"[RAM]\n"
                    u8"MAXRAM = 1024\n"
                    u8"\n"
                    u8"\n"
                    u8"[Core]\n"
                    u8"CoreName=a.jar\n"));
    IniFile ini(path());
    // The order matters: the first Java write adds the section at the end of the file, and the
    // last one has to find it there and put its key below. MINRAM goes right after MAXRAM, above
    // both blank lines.
    const struct
    {
        QString section, key, value;
    } writes[] = {
        {QStringLiteral("window"), QStringLiteral("top"), QStringLiteral(u"真")},
        {QStringLiteral("RAM"), QStringLiteral("maxram"), QStringLiteral("2048")},
        {QStringLiteral("Ram"), QStringLiteral("MINRAM"), QStringLiteral("512")},
        {QStringLiteral("Java"), QStringLiteral("JavaPath"), QStringLiteral("/usr/bin/java")},
        {QStringLiteral("Window"), QStringLiteral("Minimize"), QStringLiteral(u"假")},
        {QStringLiteral("Java"), QStringLiteral("CustomJavaPath"), QStringLiteral("/opt/j, k")},
    };
    for (const auto& w : writes)
        ASSERT_TRUE(ini.write(w.section, w.key, w.value)) << str(w.key);

    EXPECT_EQ(str(fileBytes()), str(u8(u8"\xEF\xBB\xBF; 设置\n"
                                      u8"[Window]\n"
                                      u8"Top=真\n"
                                      u8"; note\n"
                                      u8"Unknown = keep  me \n"
                                      u8"Minimize=假\n"
                                      u8"\n"
                                      u8"[RAM]\n"
                                      u8"MAXRAM = 2048\n"
                                      u8"MINRAM=512\n"
                                      u8"\n"
                                      u8"\n"
                                      u8"[Core]\n"
                                      u8"CoreName=a.jar\n"
                                      u8"[Java]\n"
                                      u8"JavaPath=/usr/bin/java\n"
                                      u8"CustomJavaPath=/opt/j, k\n")));
    // Read back only after the last write, so that a write which harmed an earlier value would
    // show.
    for (const auto& w : writes)
        EXPECT_EQ(str(ini.read(w.section, w.key)), str(w.value)) << str(w.key);
    // The BOM is not part of the first line's text.
    EXPECT_EQ(str(ini.read(QStringLiteral("Window"), QStringLiteral("Unknown"))), "keep  me");
}

TEST_F(IniFileTest, WriteCreatesAMissingFile)
{
    IniFile ini(path());
    ASSERT_TRUE(ini.write(QStringLiteral("Window"), QStringLiteral("Firsttime"),
                          QStringLiteral("false")));
    EXPECT_EQ(str(fileBytes()), "[Window]\r\nFirsttime=false\r\n");
}

TEST_F(IniFileTest, GbkFileReadsAndKeepsItsEncodingOnRewrite)
{
    // "真" is D5 E6 and "的" is B5 C4 in GBK.
    const QByteArray gbk("[Window]\r\nSubtitle=\xD5\xE6\r\n; \xD5\xE6\xB5\xC4\r\n");
    // The rest needs bytes that UTF-8 rules out; if they were valid, the test would say nothing
    // about GBK.
    ASSERT_FALSE(IsValidUtf8(gbk));
    writeFixture(gbk);
    IniFile ini(path());
    EXPECT_EQ(str(ini.read(QStringLiteral("Window"), QStringLiteral("Subtitle"))), str(u8(u8"真")));

    // Nothing to change: the file stays as the Windows program wrote it.
    EXPECT_TRUE(ini.write(QStringLiteral("Window"), QStringLiteral("Subtitle"), QStringLiteral(u"真")));
    EXPECT_EQ(str(fileBytes()), str(gbk));

    // The other lines keep their bytes; the new one is GBK too, so the file is
    // never a mix of two encodings.
    ASSERT_TRUE(ini.write(QStringLiteral("Window"), QStringLiteral("Top"), QStringLiteral(u"假")));
    // 假 is BC D9 in GBK. The new key lands between the last key line and the comment, whose bytes
    // stay the same.
    EXPECT_EQ(str(fileBytes()), str(QByteArray("[Window]\r\nSubtitle=\xD5\xE6\r\nTop=\xBC\xD9\r\n; \xD5\xE6\xB5\xC4\r\n")));
    EXPECT_EQ(str(ini.read(QStringLiteral("Window"), QStringLiteral("Subtitle"))), str(u8(u8"真")));
    EXPECT_EQ(str(ini.read(QStringLiteral("Window"), QStringLiteral("Top"))), str(u8(u8"假")));
}

// UTF-8 files with a stray byte, GBK files and random bytes: what each reads
// as, and what a write leaves in the file.
TEST_F(IniFileTest, EachTextFormReadsAndIsWrittenByItsOwnRule)
{
    const QByteArray subtitleUtf8 = u8(u8"我的服务器");
    const QByteArray subtitleGbk = WideToText(QStringLiteral(u"我的服务器"), kCodePageGbk);
    const QByteArray random = RandomBytes(4096, 12345);
    // One bad byte must not turn a UTF-8 file into GBK. In a value it reads as U+FFFD, yet it
    // stays FF on disk when another key is written. The bytes of the written 真 show which encoding
    // was chosen: E7 9C 9F for UTF-8, D5 E6 for GBK.
    const struct
    {
        const char* name;
        QByteArray fixture;
        QString subtitle;          // what Window/Subtitle reads as ("d" is the default)
        QByteArray afterTopWrite;  // the file after writing Window/Top=真; empty: no write
    } cases[] = {
        {"UTF-8 with one bad byte in a comment",
         "; settings \xFF\r\n[Window]\r\nSubtitle=" + subtitleUtf8 + "\r\n",
         QStringLiteral(u"我的服务器"),
         "; settings \xFF\r\n[Window]\r\nSubtitle=" + subtitleUtf8 + "\r\nTop=" + u8(u8"真") + "\r\n"},
        {"UTF-8 with one bad byte in the value itself",
         "[Window]\r\nSubtitle=" + subtitleUtf8 + "\xFF\r\nTop=x\r\n",
         QStringLiteral(u"我的服务器\uFFFD"),
         "[Window]\r\nSubtitle=" + subtitleUtf8 + "\xFF\r\nTop=" + u8(u8"真") + "\r\n"},
        // "\xB0x" is a GBK character, and the whole file valid GB18030.
        {"UTF-8 with a stray byte that pairs in GBK",
         "; comment \xB0x here\r\n[Window]\r\nSubtitle=" + u8(u8"中文测试") + "\r\n",
         QStringLiteral(u"中文测试"),
         "; comment \xB0x here\r\n[Window]\r\nSubtitle=" + u8(u8"中文测试") + "\r\nTop=" + u8(u8"真") + "\r\n"},
        {"a short GBK file whose pairs happen to be UTF-8 characters",
         "[Window]\r\nSubtitle=" + WideToText(QStringLiteral(u"目录结构图"), kCodePageGbk) + "\r\n",
         QStringLiteral(u"目录结构图"),
         "[Window]\r\nSubtitle=" + WideToText(QStringLiteral(u"目录结构图"), kCodePageGbk) + "\r\nTop=\xD5\xE6\r\n"},
        {"GBK", "; \xD5\xE6\r\n[Window]\r\nSubtitle=" + subtitleGbk + "\r\n",
         QStringLiteral(u"我的服务器"),
         "; \xD5\xE6\r\n[Window]\r\nSubtitle=" + subtitleGbk + "\r\nTop=\xD5\xE6\r\n"},
        {"random bytes", random, QStringLiteral("d"), QByteArray()},
        {"a binary with a settings line in it",
         QByteArray::fromHex("7f454c46020101000000") + "\r\n[Window]\r\nSubtitle=x\r\n",
         QStringLiteral("d"), QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFixture(c.fixture);
        IniFile ini(path());
        EXPECT_EQ(str(ini.read(QStringLiteral("Window"), QStringLiteral("Subtitle"), QStringLiteral("d"))),
                  str(c.subtitle));
        // An empty afterTopWrite marks input that is no settings file: the read gives the default,
        // the status is Unreadable, and write refuses and leaves the bytes alone.
        const bool settingsFile = !c.afterTopWrite.isEmpty();
        EXPECT_EQ(ini.status(), settingsFile ? IniFile::Status::Readable : IniFile::Status::Unreadable);
        EXPECT_EQ(ini.write(QStringLiteral("Window"), QStringLiteral("Top"), QStringLiteral(u"真")), settingsFile);
        EXPECT_EQ(str(fileBytes()), str(settingsFile ? c.afterTopWrite : c.fixture));
    }
}

TEST_F(IniFileTest, WritingTheValueItHoldsLeavesTheFileUntouched)
{
    // With an old date a rewrite becomes visible even if it produced the same bytes, as it would
    // set a current modification time.
    const QDateTime past(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    // The value is compared as it reads, without outer blanks and quotes: the stored "-Xss2m"
    // already equals -Xss2m, so its line keeps its form and write still reports success.
    const struct
    {
        const char* name;
        QByteArray fixture;
        QString section, key, value;
    } cases[] = {
        {"plain", u8(u8"[Window]\r\nTop=真\r\n"), QStringLiteral("WINDOW"), QStringLiteral("top"),
         QStringLiteral(u"真")},
        {"stored with blanks and quotes", "[Core]\nCoreParameter =  \"-Xss2m\" \n",
         QStringLiteral("core"), QStringLiteral("CoreParameter"), QStringLiteral("-Xss2m")},
        {"empty value", "[Window]\nSubtitle=\n", QStringLiteral("Window"),
         QStringLiteral("Subtitle"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFixture(c.fixture);
        {
            // setFileTime needs an open file, and ReadWrite opens it without truncating. The block
            // closes it before IniFile works on the path.
            QFile file(path());
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime));
        }
        IniFile ini(path());
        EXPECT_TRUE(ini.write(c.section, c.key, c.value));
        EXPECT_EQ(str(fileBytes()), str(c.fixture));
        EXPECT_EQ(QFileInfo(path()).lastModified().toUTC(), past);
    }
}

TEST_F(IniFileTest, RefusesWritesThatWouldCorruptTheFile)
{
    const QByteArray fixture = u8(u8"[Window]\r\nTop=假\r\n");
    // These inputs would break the line structure or not read back under the same name. The value
    // x, CRLF, [Evil] would start a section of its own; key a=b with value 1 would read as key a
    // with value b=1; ;k would become a comment; and the blank in front of Top would be lost on
    // reading.
    const struct
    {
        const char* name;
        QString section, key, value;
    } cases[] = {
        {"LF in value", QStringLiteral("Window"), QStringLiteral("Top"), QStringLiteral("a\nb")},
        {"CR in value", QStringLiteral("Window"), QStringLiteral("Top"), QStringLiteral("a\r")},
        {"CRLF in a new key's value", QStringLiteral("Window"), QStringLiteral("New"),
         QStringLiteral("x\r\n[Evil]")},
        {"line break in key", QStringLiteral("Window"), QStringLiteral("A\nB"), QStringLiteral("1")},
        {"line break in section", QStringLiteral("A\nB"), QStringLiteral("K"), QStringLiteral("1")},
        {"empty key", QStringLiteral("Window"), QString(), QStringLiteral("1")},
        {"empty section", QString(), QStringLiteral("K"), QStringLiteral("1")},
        {"= in key", QStringLiteral("Window"), QStringLiteral("a=b"), QStringLiteral("1")},
        {"; starts key", QStringLiteral("Window"), QStringLiteral(";k"), QStringLiteral("1")},
        {"] in section", QStringLiteral("A]B"), QStringLiteral("K"), QStringLiteral("1")},
        {"blank around key", QStringLiteral("Window"), QStringLiteral(" Top"), QStringLiteral("1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFixture(fixture);
        IniFile ini(path());
        EXPECT_FALSE(ini.write(c.section, c.key, c.value));
        EXPECT_EQ(str(fileBytes()), str(fixture));
    }

    // The same refusal without a file: a rejected write must not leave a new one behind.
    QFile::remove(path());
    EXPECT_FALSE(IniFile(path()).write(QStringLiteral("Window"), QStringLiteral("Top"),
                                       QStringLiteral("a\nb")));
    EXPECT_FALSE(QFileInfo::exists(path()));
}

TEST_F(IniFileTest, PathThatIsNoFileGivesDefaultsAndIsNotReplaced)
{
    // A folder of that name is not a missing file, so write may not go on to create one in its
    // place.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("config.ini")));
    IniFile ini(path());
    EXPECT_EQ(str(ini.read(QStringLiteral("Window"), QStringLiteral("Top"), QStringLiteral(u"假"))),
              str(u8(u8"假")));
    EXPECT_FALSE(ini.write(QStringLiteral("Window"), QStringLiteral("Top"), QStringLiteral(u"真")));
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

TEST_F(IniFileTest, UnreadableFileIsNotOverwritten)
{
    if (runningAsRoot())
        GTEST_SKIP() << "root reads files whatever their permissions";
    const QByteArray fixture = u8(u8"; keep\r\n[Window]\r\nTop=假\r\n");
    writeFixture(fixture);
    // The owner can now write the file but not read it. A write that took it for empty would
    // replace it and lose the comment and the other lines.
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::WriteOwner));
    IniFile ini(path());
    EXPECT_EQ(str(ini.read(QStringLiteral("Window"), QStringLiteral("Top"), QStringLiteral("d"))), "d");
    EXPECT_FALSE(ini.write(QStringLiteral("Window"), QStringLiteral("Top"), QStringLiteral(u"真")));
    // Reading has to be allowed again first, or fileBytes would return its marker.
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(str(fileBytes()), str(fixture));
}

TEST_F(IniFileTest, FailedWriteInReadOnlyFolderKeepsTheOldFile)
{
    if (runningAsRoot())
        GTEST_SKIP() << "root writes into folders whatever their permissions";
    const QByteArray fixture = u8(u8"; keep\r\n[Window]\r\nTop=假\r\n");
    writeFixture(fixture);
    // Without write permission no file can be created or renamed in the folder, though config.ini
    // itself can still be read.
    const QFileDevice::Permissions readOnly =
        QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), readOnly));
    IniFile ini(path());
    // The result and the folder listing are only stored here and checked once the folder is
    // writable again, which QTemporaryDir needs in order to delete its contents.
    const bool written = ini.write(QStringLiteral("Window"), QStringLiteral("Top"), QStringLiteral(u"真"));
    const QStringList entries = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), readOnly | QFileDevice::WriteOwner));
    EXPECT_FALSE(written);
    // config.ini alone means that the failed attempt left no temporary file beside it.
    EXPECT_EQ(entries, QStringList{QStringLiteral("config.ini")});
    EXPECT_EQ(str(fileBytes()), str(fixture));
    EXPECT_EQ(str(ini.read(QStringLiteral("Window"), QStringLiteral("Top"))), str(u8(u8"假")));
}

} // namespace
