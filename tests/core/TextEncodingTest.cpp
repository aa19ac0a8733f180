#include "core/TextEncoding.h"

#include "support/RandomBytes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kNiHaoGbk = QByteArray::fromHex("c4e3bac3");
const QByteArray kNiHaoUtf8 = QByteArray::fromHex("e4bda0e5a5bd");

TEST(TextEncoding, GbkToUtf8ConvertsCharactersNotBytes)
{
    EXPECT_EQ(GbkToUtf8(kNiHaoGbk), kNiHaoUtf8);
    EXPECT_EQ(GbkToUtf8(QByteArray()), QByteArray());
    EXPECT_EQ(GbkToUtf8("stop"), QByteArray("stop"));
}

TEST(TextEncoding, CodePagesRoundTrip)
{
    EXPECT_EQ(WideToText(u"你好"_s, kCodePageGbk), kNiHaoGbk);
    EXPECT_EQ(WideToText(u"你好"_s, kCodePageUtf8), kNiHaoUtf8);
    EXPECT_EQ(TextToWide(kNiHaoGbk, kCodePageGbk), u"你好"_s);
    EXPECT_EQ(TextToWide(kNiHaoUtf8), u"你好"_s);
    // "真" from a settings file written on a Chinese Windows system.
    EXPECT_EQ(TextToWide(QByteArray::fromHex("d5e6"), kCodePageGbk), u"真"_s);
}

TEST(TextEncoding, DecodesUtf8OrFallsBackToGbk)
{
    EXPECT_TRUE(IsValidUtf8(kNiHaoUtf8));
    EXPECT_FALSE(IsValidUtf8(kNiHaoGbk));
    EXPECT_EQ(DecodeUtf8OrGbk(kNiHaoUtf8), u"你好"_s);
    EXPECT_EQ(DecodeUtf8OrGbk(kNiHaoGbk), u"你好"_s);
    EXPECT_EQ(DecodeUtf8OrGbk("plain ascii"), u"plain ascii"_s);
}

TEST(TextEncoding, SplitTextRules)
{
    struct Case {
        QString text;
        QString delimiter;
        QStringList expected;
    };
    const Case cases[] = {
        {u""_s, u";"_s, {}},
        {u"a"_s, u";"_s, {u"a"_s}},
        {u"a;;b;"_s, u";"_s, {u"a"_s, u""_s, u"b"_s, u""_s}},
        {u"你好;世界"_s, u";"_s, {u"你好"_s, u"世界"_s}},
        {u"a\r\nb"_s, u"\r\n"_s, {u"a"_s, u"b"_s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitText(c.text, c.delimiter), c.expected) << c.text.toStdString();
}

TEST(TextEncoding, BooleanTexts)
{
    EXPECT_EQ(BoolText(true), u"真"_s);
    EXPECT_EQ(BoolText(false), u"假"_s);
}

} // namespace

namespace {
TEST(TextEncoding, StrictUtf8Validation)
{
    struct Case {
        const char* hex;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"e79c9f", true},        // 真
        {"f09f9880", true},      // an emoji, four bytes
        {"d5e6", false},         // 真 in GBK
        {"e79c", false},         // cut short
        {"c0af", false},         // overlong "/"
        {"eda080", false},       // a surrogate
        {"f4908080", false},     // above U+10FFFF
        {"80", false},           // a lone continuation byte
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidUtf8(QByteArray::fromHex(c.hex)), c.valid) << c.hex;
}
} // namespace

namespace {
// Bytes, the form they are read in, and the text they read as.
struct DecodingCase {
    const char* name;
    QByteArray bytes;
    TextForm form;
    QString text;
};

// The one rule for files and server lines: UTF-8; else GB18030 when the bytes
// are GB18030 as a whole (and not mostly UTF-8, see the next test); else
// UTF-8 with only the bad bytes replaced.
TEST(TextEncoding, DecodingRuleForTheThreeForms)
{
    const DecodingCase cases[] = {
        {"UTF-8", kNiHaoUtf8, TextForm::Utf8, u"你好"_s},
        {"GBK", kNiHaoGbk, TextForm::Gb18030, u"你好"_s},
        {"GB18030 four-byte character", QByteArray::fromHex("81308130"), TextForm::Gb18030, u"\u0080"_s},
        {"UTF-8 with one bad byte", kNiHaoUtf8 + "\xFF", TextForm::Utf8WithBadBytes, u"你好\uFFFD"_s},
        {"a bad byte in the middle", kNiHaoUtf8 + "\x80" + kNiHaoUtf8, TextForm::Utf8WithBadBytes, u"你好\uFFFD你好"_s},
        {"GBK cut short", kNiHaoGbk.left(3), TextForm::Utf8WithBadBytes, u"\uFFFD\uFFFD\uFFFD"_s},
        {"a byte GB18030 does not define", "ab\x80", TextForm::Utf8WithBadBytes, u"ab\uFFFD"_s},
    };
    for (const DecodingCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DetectTextForm(c.bytes), c.form);
        EXPECT_EQ(DecodeUtf8OrGbk(c.bytes), c.text);
        EXPECT_EQ(DecodeText(c.bytes, c.form), c.text);
        EXPECT_EQ(IsValidGb18030(c.bytes), c.form != TextForm::Utf8WithBadBytes);
    }
    EXPECT_EQ(EncodeText(u"你好"_s, TextForm::Gb18030), kNiHaoGbk);
    EXPECT_EQ(EncodeText(u"你好"_s, TextForm::Utf8WithBadBytes), kNiHaoUtf8);
}

// Files and lines that are UTF-8 but for a stray byte or a few, beside files
// that the Windows program wrote in GBK. Each stray byte below pairs with
// what follows it into a GBK character, so most of these are valid GB18030
// as a whole; they are UTF-8 all the same, each bad byte read as a
// replacement character. Real GBK text read as UTF-8 fails on most of its
// sequences, short texts included, and stays GBK.
TEST(TextEncoding, AStrayByteInUtf8TextNeverMakesItGbk)
{
    const auto utf8 = [](const QString& text) { return text.toUtf8(); };
    const auto gbk = [](const QString& text) { return WideToText(text, kCodePageGbk); };
    const QString cut = QString(QChar::ReplacementCharacter);
    const DecodingCase cases[] = {
        {"a lone trail byte before a letter", "; comment \xB0x here\r\n[Window]\r\nSubtitle=" + utf8(u"中文测试"_s),
         TextForm::Utf8WithBadBytes, u"; comment "_s + cut + u"x here\r\n[Window]\r\nSubtitle=中文测试"_s},
        {"a lead byte before a letter", "; \xE4x\r\nSubtitle=" + utf8(u"中文测试"_s), TextForm::Utf8WithBadBytes,
         u"; "_s + cut + u"x\r\nSubtitle=中文测试"_s},
        {"a Windows-1252 letter", "; caf\xE9s\r\nSubtitle=" + utf8(u"中文测试"_s), TextForm::Utf8WithBadBytes,
         u"; caf"_s + cut + u"s\r\nSubtitle=中文测试"_s},
        {"a stray byte right before Chinese", "Subtitle=\xB0" + utf8(u"中文测试中"_s), TextForm::Utf8WithBadBytes,
         u"Subtitle="_s + cut + u"中文测试中"_s},
        {"a stray byte at the end", "Subtitle=" + utf8(u"中文测试"_s) + "\xB0x", TextForm::Utf8WithBadBytes,
         u"Subtitle=中文测试"_s + cut + u"x"_s},
        {"a character cut short", "; " + utf8(u"中"_s).left(2) + "x\r\nSubtitle=" + utf8(u"中文测试"_s),
         TextForm::Utf8WithBadBytes, u"; "_s + cut + cut + u"x\r\nSubtitle=中文测试"_s},
        {"three stray bytes", "; \xB0x \xC4y\r\n; \xE9z\r\nSubtitle=" + utf8(u"欢迎来到我的世界"_s),
         TextForm::Utf8WithBadBytes,
         u"; "_s + cut + u"x "_s + cut + u"y\r\n; "_s + cut + u"z\r\nSubtitle=欢迎来到我的世界"_s},
        {"two Chinese characters and one stray byte", "; \xB0x\r\nSubtitle=" + utf8(u"中文"_s),
         TextForm::Utf8WithBadBytes, u"; "_s + cut + u"x\r\nSubtitle=中文"_s},
        {"a byte GBK does not use", "; \xFF\r\nSubtitle=" + utf8(u"中文"_s), TextForm::Utf8WithBadBytes,
         u"; "_s + cut + u"\r\nSubtitle=中文"_s},
        // GBK, where pairs happen to be UTF-8 characters: two-byte ones
        // (目录结构图), a three-byte one (版本, 查看), a four-byte form of no
        // assigned character (打开结构).
        {"GBK with two-byte UTF-8 forms", "Subtitle=" + gbk(u"目录结构图"_s), TextForm::Gb18030,
         u"Subtitle=目录结构图"_s},
        {"GBK with a three-byte UTF-8 form", "Subtitle=" + gbk(u"版本"_s), TextForm::Gb18030, u"Subtitle=版本"_s},
        {"GBK of two characters", gbk(u"查看"_s), TextForm::Gb18030, u"查看"_s},
        {"GBK with a four-byte UTF-8 form", "Subtitle=" + gbk(u"打开结构"_s), TextForm::Gb18030,
         u"Subtitle=打开结构"_s},
        {"GBK of one character", gbk(u"真"_s), TextForm::Gb18030, u"真"_s},
        {"a GBK settings file",
         "; " + gbk(u"设置"_s) + "\r\n[Window]\r\nSubtitle=" + gbk(u"我的服务器"_s) + "\r\nTop=" + gbk(u"真"_s),
         TextForm::Gb18030, u"; 设置\r\n[Window]\r\nSubtitle=我的服务器\r\nTop=真"_s},
        {"a GBK server line", gbk(u"[Server] 服务器已开启。服务器版本：1.20"_s), TextForm::Gb18030,
         u"[Server] 服务器已开启。服务器版本：1.20"_s},
    };
    for (const DecodingCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DetectTextForm(c.bytes), c.form);
        EXPECT_EQ(IsMostlyUtf8(c.bytes), c.form != TextForm::Gb18030);
        EXPECT_EQ(DecodeUtf8OrGbk(c.bytes), c.text);
    }
    // The fault these guard against: the stray byte and what follows it make
    // the whole text valid GB18030.
    EXPECT_TRUE(IsValidGb18030(cases[0].bytes));
}

TEST(TextEncoding, RandomBytesAndBinariesAreNoText)
{
    const QByteArray random = RandomBytes(256, 7);
    QByteArray randomHigh;   // no control characters at all, yet no text
    for (const char c : random)
        if (static_cast<unsigned char>(c) >= 0x80)
            randomHigh += c;
    struct Case {
        const char* name;
        QByteArray bytes;
        bool text;
    };
    const Case cases[] = {
        {"empty", QByteArray(), true},
        {"UTF-8 lines", "[Window]\r\n\tTop=" + kNiHaoUtf8 + "\n\f", true},
        {"GBK", "Subtitle=" + kNiHaoGbk + "\r\n", true},
        {"UTF-8 with one bad byte", "; comment \xFF\r\n[Window]\r\nSubtitle=" + kNiHaoUtf8 + "\r\n", true},
        {"a NUL byte", QByteArray("Top=1\0\r\n", 8), false},
        {"an escape character", "Top=\x1b[0m\r\n", false},
        {"random bytes", random, false},
        {"random bytes above 0x7F", randomHigh, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LooksLikeText(c.bytes), c.text) << c.name;
}
} // namespace
