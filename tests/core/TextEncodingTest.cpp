#include "core/TextEncoding.h"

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
