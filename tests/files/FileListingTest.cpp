#include "files/FileListing.h"

#include "files/ServerFolderFixture.h"

#include <gtest/gtest.h>

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

class FileListingTest : public ServerFolderFixture {};

TEST_F(FileListingTest, MissingFolderGivesNothing)
{
    QStringList result{u"left over"_s};
    EXPECT_EQ(EnumerateFiles(path(u"nowhere"_s), u"*.*"_s, result), 0);
    EXPECT_TRUE(result.isEmpty());
}

TEST_F(FileListingTest, StarDotStarMatchesEveryFileInNameOrder)
{
    standard();
    QStringList result;
    // Names without a dot (LICENSE) and the FIFO count; folders and the link
    // to a folder do not.
    EXPECT_EQ(EnumerateFiles(server, u"*.*"_s, result), 8);
    EXPECT_EQ(result, (QStringList{u"backup.tar.gz"_s, u"bukkit.yml"_s, u"config.json"_s, u"console.fifo"_s,
                                   u"LICENSE"_s, u"logs.zip"_s, u"Paper.JAR"_s, u"paper.jar"_s}));
}

TEST_F(FileListingTest, RecursionListsFilesBeforeSubfoldersAndStopsAtLinks)
{
    standard();
    QStringList result;
    // mods/sub/again leads back to mods: were it followed, this would not end.
    EXPECT_EQ(EnumerateFiles(path(u"mods"_s), u"*.*"_s, result, true, false, true), 4);
    EXPECT_EQ(result, (QStringList{path(u"mods/pack.zip"_s), path(u"mods/top.jar"_s), path(u"mods/sub/x.jar"_s),
                                   path(u"mods/sub/y.jar.ban"_s)}));

    // Without the path, files in subfolders keep their path below the folder.
    QStringList names;
    EnumerateFiles(path(u"mods"_s), u"*.*"_s, names, false, false, true);
    EXPECT_EQ(names, (QStringList{u"pack.zip"_s, u"top.jar"_s, u"sub/x.jar"_s, u"sub/y.jar.ban"_s}));
}

TEST_F(FileListingTest, PatternFiltersFilesOnlyAndIgnoresCase)
{
    standard();
    write(u"a[1].jar"_s);
    QStringList result;
    EnumerateFiles(server, u"*.jar"_s, result, false, false, true);
    EXPECT_EQ(result, (QStringList{u"a[1].jar"_s, u"Paper.JAR"_s, u"paper.jar"_s, u"mods/top.jar"_s,
                                   u"mods/sub/x.jar"_s, u"plugins/a.jar"_s, u"plugins/sub/x.jar"_s}));
    EnumerateFiles(server, u"a[1].jar"_s, result);
    EXPECT_EQ(result, QStringList{u"a[1].jar"_s});
    EnumerateFiles(server, u"?ogs.*"_s, result);
    EXPECT_EQ(result, QStringList{u"logs.zip"_s});
}

TEST_F(FileListingTest, RecursionKeepsWhatTheResultHeldAndSortedSortsItAll)
{
    write(u"b.jar"_s);
    write(u"A.jar"_s);
    write(u"sub/a.jar"_s);
    QStringList result{u"z"_s};
    EXPECT_EQ(EnumerateFiles(server, u"*"_s, result, false, true, true), 4);
    EXPECT_EQ(result, (QStringList{u"A.jar"_s, u"b.jar"_s, u"sub/a.jar"_s, u"z"_s}));
}

TEST(SortTextArray, ByteOrderOfTheGbkText)
{
    struct Case {
        QStringList input;
        bool descending;
        bool caseSensitive;
        QStringList expected;
    };
    const Case cases[] = {
        {{u"cherry"_s, u"apple"_s, u"Banana"_s}, false, true, {u"Banana"_s, u"apple"_s, u"cherry"_s}},
        {{u"cherry"_s, u"apple"_s, u"Banana"_s}, false, false, {u"apple"_s, u"Banana"_s, u"cherry"_s}},
        {{u"cherry"_s, u"apple"_s, u"Banana"_s}, true, true, {u"cherry"_s, u"apple"_s, u"Banana"_s}},
        // GBK orders these characters by their reading (li before zhang); their
        // code points come the other way round.
        {{u"张三.jar"_s, u"李四.jar"_s, u"a.jar"_s}, false, true, {u"a.jar"_s, u"李四.jar"_s, u"张三.jar"_s}},
        {{u"b"_s, u"B"_s, u"a"_s}, false, false, {u"a"_s, u"b"_s, u"B"_s}},
        {{u"jdk-17"_s, u"jdk-8"_s, u"jdk-11"_s}, false, true, {u"jdk-11"_s, u"jdk-17"_s, u"jdk-8"_s}},
        {{}, false, true, {}},
    };
    for (const Case& c : cases) {
        QStringList array = c.input;
        SortTextArray(array, c.descending, c.caseSensitive);
        EXPECT_EQ(array, c.expected) << c.input.join(u',').toStdString();
    }
}

TEST(ReverseTextArray, ReversesInPlace)
{
    const std::pair<QStringList, QStringList> cases[] = {
        {{}, {}},
        {{u"a"_s}, {u"a"_s}},
        {{u"a"_s, u"b"_s, u"c"_s}, {u"c"_s, u"b"_s, u"a"_s}},
        {{u"a"_s, u"b"_s, u"c"_s, u"d"_s}, {u"d"_s, u"c"_s, u"b"_s, u"a"_s}},
    };
    for (const auto& [input, expected] : cases) {
        QStringList array = input;
        ReverseTextArray(array);
        EXPECT_EQ(array, expected);
    }
}

TEST(ReplaceTexts, PairsCountStartAndCase)
{
    struct Case {
        QString text;
        QList<TextReplacement> pairs;
        int count;
        int start;
        bool caseSensitive;
        QString expected;
    };
    const Case cases[] = {
        // A mod's path below the mods folder, whatever the case of the folder part.
        {u"/opt/Launcher/server/mods/sub/x.jar"_s, {{u"/opt/launcher/SERVER/mods/"_s, u""_s}}, -1, 1, false,
         u"sub/x.jar"_s},
        {u"/opt/Launcher/server/mods/sub/x.jar"_s, {{u"/opt/launcher/SERVER/mods/"_s, u""_s}}, -1, 1, true,
         u"/opt/Launcher/server/mods/sub/x.jar"_s},
        {u"a-a-a-a"_s, {{u"a"_s, u"b"_s}}, -1, 1, false, u"b-b-b-b"_s},
        {u"a-a-a-a"_s, {{u"a"_s, u"b"_s}}, 2, 1, false, u"b-b-a-a"_s},
        {u"a-a-a-a"_s, {{u"a"_s, u"b"_s}}, 0, 1, false, u"a-a-a-a"_s},
        {u"a-a-a-a"_s, {{u"a"_s, u"b"_s}}, -1, 3, false, u"a-b-b-b"_s},
        {u"a-a-a-a"_s, {{u"a"_s, u"b"_s}}, -1, 0, false, u"b-b-b-b"_s},
        // Each pair works on the result of the one before.
        {u"0 字节"_s, {{u"0 字节"_s, u"0"_s}, {u"字节"_s, u"B"_s}}, -1, 1, false, u"0"_s},
        {u"532 字节"_s, {{u"0 字节"_s, u"0"_s}, {u"字节"_s, u"B"_s}}, -1, 1, false, u"532 B"_s},
        // A replacement holding its own find is not replaced again.
        {u"aa"_s, {{u"a"_s, u"aa"_s}}, -1, 1, false, u"aaaa"_s},
        {u"text"_s, {{u""_s, u"x"_s}}, -1, 1, false, u"text"_s},
    };
    for (const Case& c : cases) {
        QString text = c.text;
        EXPECT_EQ(ReplaceTexts(text, c.pairs, c.count, c.start, c.caseSensitive), c.expected) << c.text.toStdString();
        EXPECT_EQ(text, c.expected);
    }
}

TEST_F(FileListingTest, TimeTextsFromStat)
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    write(u"a.jar"_s);
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    QFile file(path(u"a.jar"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 5, 1), QTime(13, 7, 45)), QFileDevice::FileModificationTime));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 5, 2), QTime(0, 0)), QFileDevice::FileAccessTime));
    file.close();

    QString creation, lastWrite, lastAccess;
    ASSERT_TRUE(FormatFileTime(path(u"a.jar"_s), &creation, &lastWrite, &lastAccess));
    EXPECT_EQ(lastWrite, u"2024-05-01 13:07:45"_s);
    // A midnight access time is given as its date only.
    EXPECT_EQ(lastAccess, u"2024-05-02 "_s);
    // The creation time is the birth time (or, where none is kept, the last write).
    const QDateTime created = QDateTime::fromString(creation, u"yyyy-MM-dd HH:mm:ss"_s);
    ASSERT_TRUE(created.isValid()) << creation.toStdString();
    if (QFileInfo(path(u"a.jar"_s)).birthTime().isValid()) {
        EXPECT_GE(created, before);
        EXPECT_LE(created, after);
    } else {
        EXPECT_EQ(creation, lastWrite);
    }

    QString onlyCreation;
    EXPECT_TRUE(FormatFileTime(path(u"a.jar"_s), &onlyCreation));
    EXPECT_EQ(onlyCreation, creation);
}

TEST_F(FileListingTest, MissingFileLeavesTheTimeTextsAlone)
{
    QString creation = u"unchanged"_s;
    EXPECT_FALSE(FormatFileTime(path(u"missing.jar"_s), &creation));
    EXPECT_EQ(creation, u"unchanged"_s);
    // A FIFO has times of its own and is never opened for them.
    fifo(u"console.fifo"_s);
    EXPECT_TRUE(FormatFileTime(path(u"console.fifo"_s), &creation));
    EXPECT_NE(creation, u"unchanged"_s);
}

} // namespace
