// The one way files are saved: whole or not at all.
#include "core/FileSaving.h"

#include "runtime/QtPrinters.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A save that has to fail, either because sizeLimit stops the file from growing or because the
// writer returns false with no limit set.
struct FailedSave {
    const char* name;
    QByteArray bytes;
    bool throughWriter;  // else: the bytes given whole
    bool writerGivesUp;
    rlim_t sizeLimit;    // 0: none
};

// GoogleTest finds this function by its name and argument type, and then shows the case name
// instead of dumping the bytes of the struct.
void PrintTo(const FailedSave& c, std::ostream* os)
{
    *os << c.name;
}

class FileSavingFailureTest : public ::testing::TestWithParam<FailedSave> {};

TEST_P(FileSavingFailureTest, KeepsTheOldFileAndSaysWhy)
{
    const FailedSave& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"config.ini"_s);
    ASSERT_TRUE(writeFileBytes(path, "old content\r\n"));
    QString why;
    {
        // Lives only in this block, so the limit object is destroyed before the old file is read
        // back. It stays empty when sizeLimit is 0.
        std::optional<FileSizeLimit> limit;
        if (c.sizeLimit)
            limit.emplace(c.sizeLimit);
        if (c.throughWriter)
            why = SaveWholeFile(path, [&](QIODevice& file) {
                // A writer that gives up returns false even when its bytes were accepted, so the
                // save has to go by the return value and not only by write errors.
                return file.write(c.bytes) == c.bytes.size() && !c.writerGivesUp;
            });
        else
            why = SaveWholeFile(path, c.bytes);
    }
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(fileBytes(path), QByteArray("old content\r\n"));
    // Nothing is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{u"config.ini"_s});
}

// 8000 bytes exceed the limit of 4096 but may fit into a write buffer, so the error can surface as
// late as the final flush, after write has reported success.
INSTANTIATE_TEST_SUITE_P(
    , FileSavingFailureTest,
    ::testing::Values(FailedSave{"DiskFull", QByteArray(256 * 1024, 'x'), false, false, 4096},
                      FailedSave{"DiskFullForTheLastBufferedBytes", QByteArray(8000, 'x'), false, false, 4096},
                      FailedSave{"DiskFullUnderTheWriter", QByteArray(256 * 1024, 'x'), true, false, 4096},
                      FailedSave{"WriterGivesUp", "half of the", true, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileSaving, ReplacesTheWholeFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"eula.txt"_s);
    // An empty return means success. The shorter second text shows that no tail of the first
    // remains, and saving no bytes leaves an empty file in place.
    EXPECT_EQ(SaveWholeFile(path, "first, the longer content"), QString());
    EXPECT_EQ(SaveWholeFile(path, "second"), QString());
    EXPECT_EQ(fileBytes(path), QByteArray("second"));
    EXPECT_EQ(SaveWholeFile(path, QByteArray()), QString());
    EXPECT_EQ(fileBytes(path), QByteArray());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"eula.txt"_s});
}

TEST(FileSaving, AMissingFolderIsNotCreated)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"server/server.properties"_s);
    EXPECT_FALSE(SaveWholeFile(path, "motd=x\n").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"server"_s)));
}

TEST(FileSaving, ALinkIsWrittenThroughOrReplacedAsAsked)
{
    struct Case {
        LinkAtPath links;
        QByteArray target;  // the file the link pointed to, afterwards
        bool stillALink;
    };
    const Case cases[] = {
        {LinkAtPath::WriteThrough, "new", true},
        {LinkAtPath::Replace, "target", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stillALink);
        QTemporaryDir dir;
        const QString target = dir.filePath(u"target"_s);
        const QString link = dir.filePath(u"link"_s);
        ASSERT_TRUE(writeFileBytes(target, "target"));
        ASSERT_TRUE(QFile::link(target, link));
        // Reading through the link path gives the new bytes in both modes; the target's content
        // and isSymLink tell them apart.
        EXPECT_EQ(SaveWholeFile(link, "new", c.links), QString());
        EXPECT_EQ(fileBytes(target), c.target);
        EXPECT_EQ(fileBytes(link), QByteArray("new"));
        EXPECT_EQ(QFileInfo(link).isSymLink(), c.stillALink);
    }
}

} // namespace
