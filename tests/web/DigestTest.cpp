/*
 * Compares MD5 and SHA-1 texts with known digests, a file's digest with that of the same bytes in
 * memory, and a format check with near misses.
 */
#include "web/Digest.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

TEST(DigestTest, Md5TextInItsForms)
{
    EXPECT_EQ(Md5Text(""), u"d41d8cd98f00b204e9800998ecf8427e"_s);
    EXPECT_EQ(Md5Text("abc"), u"900150983cd24fb0d6963f7d28e17f72"_s);
    EXPECT_EQ(Md5Text("abc", true), u"900150983CD24FB0D6963F7D28E17F72"_s);
    // The short form is the middle 16 of the 32 digits: the first eight (90015098) and the last
    // eight (28e17f72) are dropped.
    EXPECT_EQ(Md5Text("abc", false, true), u"3cd24fb0d6963f7d"_s);
    EXPECT_EQ(ComputeDigest("abc"), u"900150983CD24FB0D6963F7D28E17F72"_s);
    EXPECT_EQ(ComputeDigest("abc", QCryptographicHash::Sha1), u"A9993E364706816ABA3E25717850C26C9CD0D89D"_s);
}

TEST(DigestTest, FileMd5ReadsTheWholeFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"big.bin"_s);
    QByteArray content(300 * 1024, 'x');
    // The odd byte lies well inside the 300 KiB, so a digest of just the first block would not
    // match.
    content[123456] = 'y';
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    EXPECT_EQ(FileMd5Text(path), Md5Text(content));
    // A file that can't be opened gives an empty text, not the digest of empty input.
    EXPECT_EQ(FileMd5Text(dir.filePath(u"missing.bin"_s)), QString());
}

TEST(DigestTest, AnMd5IsExactly32HexDigits)
{
    struct Case {
        QString text;
        bool md5;
    };
    const Case cases[] = {
        {u"900150983cd24fb0d6963f7d28e17f72"_s, true},
        {u"900150983CD24FB0D6963F7D28E17F72"_s, true},
        {u"900150983cd24fb0d6963f7d28e17f7"_s, false},
        {u"900150983cd24fb0d6963f7d28e17f722"_s, false},
        {u"900150983cd24fb0d6963f7d28e17f7g"_s, false},
        {u"900150983cd24fb0d6963f7d28e17f72\n"_s, false},
        {u" 900150983cd24fb0d6963f7d28e17f72"_s, false},
        {u""_s, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsMd5Text(c.text), c.md5) << c.text.toStdString();
}
