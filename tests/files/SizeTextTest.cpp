/*
 * The tests pin how byte counts are worded: FormatByteSize gives three significant digits, cut off
 * and not rounded, and GetFileSizeText takes the count from the file system, as that wording or as
 * bare digits.
 */
#include "files/SizeText.h"

#include "files/ServerFolderFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 KB = 1024;
constexpr qint64 MB = 1024 * KB;
constexpr qint64 GB = 1024 * MB;

TEST(SizeText, ChineseWindowsWording)
{
    // The unit changes at 1000, not at 1024: 1000 KB is 1000 / 1024 = 0.976 MB, cut to 0.97, while
    // one byte less is still 999 KB. The largest qint64 is just under 8 EB and so gives 7.99.
    const std::pair<qint64, QString> cases[] = {
        {0, u"0"_s},
        {1, u"1 B"_s},
        {532, u"532 B"_s},
        {1023, u"1023 B"_s},
        {1024, u"1.00 KB"_s},
        {1331, u"1.29 KB"_s},  // 1.2998: cut off, not rounded
        {1332, u"1.30 KB"_s},
        {10 * KB - 1, u"9.99 KB"_s},
        {10 * KB, u"10.0 KB"_s},
        {23450, u"22.9 KB"_s},
        {100 * KB, u"100 KB"_s},
        {1000 * KB - 1, u"999 KB"_s},
        {1000 * KB, u"0.97 MB"_s},
        {2390000, u"2.27 MB"_s},
        {2400000, u"2.28 MB"_s},
        {1000 * MB, u"0.97 GB"_s},
        {2400000000, u"2.23 GB"_s},
        {5 * 1024 * GB, u"5.00 TB"_s},
        {std::numeric_limits<qint64>::max(), u"7.99 EB"_s},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(FormatByteSize(bytes), text) << bytes;
}

class SizeTextFiles : public ServerFolderFixture {};

TEST_F(SizeTextFiles, SizesComeFromTheFileSystem)
{
    write(u"empty.jar"_s, QByteArray());
    write(u"small.jar"_s, QByteArray(532, 's'));
    EXPECT_EQ(GetFileSizeText(path(u"empty.jar"_s), true), u"0"_s);
    EXPECT_EQ(GetFileSizeText(path(u"small.jar"_s), true), u"532 B"_s);
    EXPECT_EQ(GetFileSizeText(path(u"small.jar"_s), false), u"532"_s);
    // A missing file reads as "0", just like an empty one.
    EXPECT_EQ(GetFileSizeText(path(u"missing.jar"_s), true), u"0"_s);

    // A large file without its content: the size is read, the file never is.
    QFile big(path(u"world.zip"_s));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // The size lies above 2147483647, so it would not survive a signed 32-bit integer.
    ASSERT_TRUE(big.resize(2400000000));
    big.close();
    EXPECT_EQ(GetFileSizeText(path(u"world.zip"_s), true), u"2.23 GB"_s);
    EXPECT_EQ(GetFileSizeText(path(u"world.zip"_s), false), u"2400000000"_s);

    // Opening a FIFO for reading would block until a writer came.
    fifo(u"console.fifo"_s);
    EXPECT_EQ(GetFileSizeText(path(u"console.fifo"_s), true), u"0"_s);
}

} // namespace
