#include "config/TextConverter.h"

#include "runtime/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Case {
    QString source;
    QString expected;
};

void expectConversions(TextConversion direction, std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        const TextConversionResult result = ConvertTextEncoding(direction, c.source);
        EXPECT_EQ(result.text, c.expected) << c.source.toStdString();
        EXPECT_TRUE(result.error.isEmpty()) << c.source.toStdString();
    }
}

TEST(TextConverter, ReadsTheSourceAsAQuotedLiteralBody)
{
    const Case cases[] = {
        {u""_s, u""_s},
        {u"plain 中文"_s, u"plain 中文"_s},
        {u"a\\nb"_s, u"a\nb"_s},
        {u"a\\tb"_s, u"a\tb"_s},
        {u"\\x41\\x4a\\x4A"_s, u"AJJ"_s},
        {u"\\u4e2d\\u4E2D"_s, u"中中"_s},
        {u"\\\\"_s, u"\\"_s},
        {u"\\'"_s, u"'"_s},
        {u"\\q\\%"_s, u"q%"_s},            // any other character stands for itself
        {u"\\x4\\xZZ"_s, u"x4xZZ"_s},      // \x without two digits
        {u"\\u12\\u12G4"_s, u"u12u12G4"_s}, // \u without four digits
        {u"a\r\nb"_s, u"a\r\nb"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadQuotedLiteralBody(c.source), std::optional(c.expected)) << c.source.toStdString();
    EXPECT_EQ(ReadQuotedLiteralBody(u"abc\\"_s), std::nullopt);
    EXPECT_EQ(ReadQuotedLiteralBody(u"\\\\\\"_s), std::nullopt);
}

TEST(TextConverter, EscapeDirection)
{
    expectConversions(TextConversion::Escape, {
        {u""_s, u""_s},
        {u"中文"_s, u"\\u4E2D\\u6587"_s},
        {u" "_s, u"%20"_s},
        {u"A"_s, u"A"_s},
        {u"azAZ09"_s, u"azAZ09"_s},
        {u"@*_+-./"_s, u"@*_+-./"_s},
        {u"!~%"_s, u"%21%7E%25"_s},
        {u"'"_s, u"\\u2019"_s},
        {u"\\n"_s, u"%0A"_s},
        {u"§"_s, u"%A7"_s},
        {u"\u00FF\u0100"_s, u"%FF\\u0100"_s},
        {u"😀"_s, u"\\uD83D\\uDE00"_s}, // UTF-16 units, not code points
        {u"\\u4e2d\\x41"_s, u"\\u4E2DA"_s},
        {u"\\\\"_s, u"%5C"_s},
        {u"a\r\nb"_s, u"a%0D%0Ab"_s},
        {u"a\nb"_s, u"a%0Ab"_s},
    });
}

TEST(TextConverter, UnescapeDirection)
{
    expectConversions(TextConversion::Unescape, {
        {u""_s, u""_s},
        {u"\\u4e2d"_s, u"中"_s},
        {u"\\u4E2D\\u6587"_s, u"中文"_s},
        {u"%u4e2d"_s, u"中"_s},
        {u"%41"_s, u"A"_s},
        {u"%4a%4A"_s, u"JJ"_s},
        {u"%A7c"_s, u"§c"_s},
        {u"it's"_s, u"it's"_s},
        {u"it’s"_s, u"it's"_s},
        {u"%zz"_s, u"%zz"_s},
        {u"%u12"_s, u"%u12"_s},
        {u"100%"_s, u"100%"_s},
        {u"\\n"_s, u"\n"_s},
        {u"a\r\nb"_s, u"a\r\nb"_s},
        {u"a\nb"_s, u"a\r\nb"_s},
        {u"a\rb"_s, u"a\r\nb"_s},
        {u"\r\nx"_s, u"\r\nx"_s},
        {u"{$}"_s, u"\r\n"_s},
    });
}

TEST(TextConverter, UnescapeUndoesEscape)
{
    for (const QString& text : {u"中文 A-b_c@1%~!"_s, u"§c 😀 {x}"_s}) {
        const std::optional<QString> escaped = EscapeTextAsUnicode(text);
        ASSERT_TRUE(escaped.has_value());
        EXPECT_EQ(UnescapeUnicodeText(*escaped), std::optional(text)) << escaped->toStdString();
    }
}

TEST(TextConverter, TrailingBackslashGivesAMessageNotAResult)
{
    for (const TextConversion direction : {TextConversion::Escape, TextConversion::Unescape}) {
        for (const QString& source : {u"abc\\"_s, u"\\"_s, u"中\\\\\\"_s}) {
            const TextConversionResult result = ConvertTextEncoding(direction, source);
            EXPECT_TRUE(result.text.isEmpty()) << source.toStdString() << " gave " << result.text.toStdString();
            EXPECT_FALSE(result.error.isEmpty()) << source.toStdString();
        }
    }
    EXPECT_EQ(ConvertTextEncoding(TextConversion::Escape, u"abc\\\\"_s).text, u"abc%5C"_s);
}

TEST(TextConverter, DirectionOfTheBoxItems)
{
    EXPECT_EQ(TextConversionOfItem(0), TextConversion::Escape);
    EXPECT_EQ(TextConversionOfItem(1), TextConversion::Unescape);
    EXPECT_EQ(TextConversionOfItem(-1), std::nullopt);
    EXPECT_EQ(TextConversionOfItem(2), std::nullopt);
}

} // namespace
