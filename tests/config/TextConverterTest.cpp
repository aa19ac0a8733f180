#include "config/TextConverter.h"

#include "runtime/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Case {
    QString source;
    QString expected;
};

// Both fields are checked, because an empty source converts to an empty text, and only the empty
// error tells that from a failure.
void expectConversions(TextConversion direction, std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        const TextConversionResult result = ConvertTextEncoding(direction, c.source);
        EXPECT_EQ(result.text, c.expected) << c.source.toStdString();
        EXPECT_TRUE(result.error.isEmpty()) << c.source.toStdString();
    }
}

// No expected value means that the source must be refused, which is not the same as an expected
// empty string.
struct Reading {
    QString source;
    std::optional<QString> expected;
};

// The expected values here are as a JavaScript engine gives them: the source
// evaluated as '...' in node.
TEST(TextConverter, ReadsTheSourceAsAQuotedLiteralBody)
{
    // Octal escapes take at most three digits and stay within 0xFF: \0123 is \012 followed by 3,
    // and \400 is \40, a blank, followed by 0. In \x4\8 the second escape alone would read as 8,
    // so dropping its backslash first would wrongly form \x48; the expected refusal rules that
    // out. Three backslashes are one pair and one that has nothing to escape.
    const Reading cases[] = {
        {u""_s, u""_s},
        {u"plain 中文"_s, u"plain 中文"_s},
        {u"a\\nb\\tc"_s, u"a\nb\u0009c"_s},
        {u"a\\rb"_s, u"a\rb"_s},
        {u"\\b\\f\\v"_s, u"\u0008\u000C\u000B"_s},
        {u"\\0"_s, u"\u0000"_s},
        {u"\\101\\7"_s, u"A\u0007"_s},
        {u"\\08"_s, u"\u00008"_s},
        {u"\\0123"_s, u"\n3"_s},
        {u"\\377\\400"_s, u"\u00FF 0"_s},
        {u"\\8\\9"_s, u"89"_s},
        {u"\\x41\\x4a\\x4A"_s, u"AJJ"_s},
        {u"\\u4e2d\\u4E2D"_s, u"中中"_s},
        {u"\\u{4E2D}\\u{1F600}\\u{0000041}"_s, u"中\U0001F600A"_s},
        {u"\\\\"_s, u"\\"_s},
        {u"\\'"_s, u"'"_s},
        {u"\\q\\%\\中"_s, u"q%中"_s},
        {u"a\\\nb"_s, u"ab"_s},
        {u"a\\\r\nb"_s, u"ab"_s},
        {u"a\\\rb"_s, u"ab"_s},
        {u"a\u2028b"_s, u"a\u2028b"_s},
        {u"\\x4"_s, std::nullopt},
        {u"\\xZZ"_s, std::nullopt},
        {u"\\u12"_s, std::nullopt},
        {u"\\u12G4"_s, std::nullopt},
        {u"\\u{110000}"_s, std::nullopt},
        {u"\\u{}"_s, std::nullopt},
        {u"\\x4\\8"_s, std::nullopt},
        {u"\\u{4\\8}"_s, std::nullopt},
        {u"abc\\"_s, std::nullopt},
        {u"\\\\\\"_s, std::nullopt},
        {u"a'b"_s, std::nullopt},
    };
    for (const Reading& c : cases)
        EXPECT_EQ(ReadQuotedLiteralBody(c.source), c.expected) << c.source.toStdString();
    // A line break typed in the source, which the language takes only after a
    // backslash, stands for itself.
    EXPECT_EQ(ReadQuotedLiteralBody(u"a\r\nb\nc\rd"_s), std::optional(u"a\r\nb\nc\rd"_s));
}

// A source that would leave the literal (the engine would run the rest as
// script, here adding texts or looping for ever) is refused before the engine
// sees it.
TEST(TextConverter, TextNeverLeavesTheLiteral)
{
    // The last source starts with a valid escape, so an apostrophe must still be noticed after
    // escapes have been read.
    for (const QString& source : {u"a' + 'b"_s, u"x' + (function () { for (;;); })() + '"_s, u"a'\u2028'b"_s,
                                  u"';\nfor (;;);\n'"_s, u"\\x41' + '"_s}) {
        EXPECT_EQ(ReadQuotedLiteralBody(source), std::nullopt) << source.toStdString();
    }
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
    // Line breaks typed between other characters come out as CRLF whichever kind they were, while
    // an escaped \n stays a single LF. Malformed percent sequences such as %zz, %u12 or a final %
    // pass unchanged.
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

// The expected values in the next two tables are as a JavaScript engine gives
// them: the steps of each direction run in node, with the script built from
// the prepared text as "function xx(){var x='" + text + "';return escape(x);}"
// (or unescape) and its result taken from xx().
TEST(TextConverter, EscapeDirectionGivesTheEnginesResults)
{
    const Reading cases[] = {
        {u""_s, u""_s},
        {u"A"_s, u"A"_s},
        {u"中文"_s, u"\\u4E2D\\u6587"_s},
        {u"a\\rb"_s, u"a%0Db"_s},
        {u"\\b\\f\\v\\0"_s, u"%08%0C%0B%00"_s},
        {u"\\101"_s, u"A"_s},
        {u"\\7"_s, u"%07"_s},
        {u"\\08"_s, u"%008"_s},
        {u"\\377\\400"_s, u"%FF%200"_s},
        {u"\\8\\9"_s, u"89"_s},
        {u"\\x41\\x4a"_s, u"AJ"_s},
        {u"\\u4E2D\\u4e2d"_s, u"\\u4E2D\\u4E2D"_s},
        {u"\\u{4E2D}\\u{1F600}"_s, u"\\u4E2D\\uD83D\\uDE00"_s},
        {u"\\x4"_s, std::nullopt},
        {u"\\u12"_s, std::nullopt},
        {u"\\u{110000}"_s, std::nullopt},
        {u"\\q\\%\\\\"_s, u"q%25%5C"_s},
        {u"a\\\nb"_s, u"ab"_s},
        {u"a\\\r\nb"_s, u"ab"_s},
        {u"it's"_s, u"it\\u2019s"_s},
        {u"%u4E2D"_s, u"%25u4E2D"_s},
        {u"\u00E9§ \u00FF\u0100"_s, u"%E9%A7%20%FF\\u0100"_s},
        {u"\U0001F600"_s, u"\\uD83D\\uDE00"_s},
        {u"@*_+-./!~"_s, u"@*_+-./%21%7E"_s},
        {u"a\u2028b"_s, u"a\\u2028b"_s},
        {u"abc\\"_s, std::nullopt},
        {u"\\"_s, std::nullopt},
        {u"\\u0027"_s, u"%27"_s},
        {u"中文 \\u4E2D\\x20\\101"_s, u"\\u4E2D\\u6587%20\\u4E2D%20A"_s},
        // Texts that would run as script if they left the literal.
        {u"'; while(true){} '"_s, u"\\u2019%3B%20while%28true%29%7B%7D%20\\u2019"_s},
        {u"\"); doSomething(); (\""_s, u"%22%29%3B%20doSomething%28%29%3B%20%28%22"_s},
        {u"\\'+(function(){for(;;);})()+\\'"_s,
         u"\\u2019+%28function%28%29%7Bfor%28%3B%3B%29%3B%7D%29%28%29+\\u2019"_s},
        {u"';return 1;}function xx(){return 2;}//"_s,
         u"\\u2019%3Breturn%201%3B%7Dfunction%20xx%28%29%7Breturn%202%3B%7D//"_s},
    };
    for (const Reading& c : cases)
        EXPECT_EQ(EscapeTextAsUnicode(c.source), c.expected) << c.source.toStdString();
}

TEST(TextConverter, UnescapeDirectionGivesTheEnginesResults)
{
    const Reading cases[] = {
        {u""_s, u""_s},
        {u"\\u4e2d"_s, u"中"_s},
        {u"%41"_s, u"A"_s},
        {u"%u4e2d%u6587"_s, u"中文"_s},
        {u"%E9%A7"_s, u"\u00E9§"_s},
        {u"%uD83D%uDE00"_s, u"\U0001F600"_s},
        {u"%zz%u12%"_s, u"%zz%u12%"_s},
        {u"a\\rb"_s, u"a\rb"_s},
        {u"\\101\\7"_s, u"A\u0007"_s},
        {u"\\x41"_s, u"A"_s},
        {u"\\b\\f\\v\\0"_s, u"\u0008\u000C\u000B\u0000"_s},
        {u"\\u{4E2D}"_s, u"%u{4E2D}"_s},
        {u"\r\nx"_s, u"\r\nx"_s},
        {u"\rx"_s, u"x"_s},
        {u"\r\r\nx"_s, u"\r\nx"_s},
        {u"a\r\nb"_s, u"a\r\nb"_s},
        {u"it's"_s, u"it's"_s},
        {u"it’s"_s, u"it's"_s},
        {u"{$}"_s, u"\r\n"_s},
        {u"%27%u2019"_s, u"''"_s},
        {u"\\u0027"_s, u"'"_s},
        {u"\\x4"_s, std::nullopt},
        {u"abc\\"_s, std::nullopt},
        {u"中文%20\\u4E2D"_s, u"中文 中"_s},
        // Texts that would run as script if they left the literal.
        {u"'); doSomething(); ('"_s, u"'); doSomething(); ('"_s},
        {u"\\'+(function(){for(;;);})()+\\'"_s, u"'+(function(){for(;;);})()+'"_s},
    };
    for (const Reading& c : cases)
        EXPECT_EQ(UnescapeUnicodeText(c.source), c.expected) << c.source.toStdString();
}

TEST(TextConverter, UnescapeUndoesEscape)
{
    for (const QString& text : {u"中文 A-b_c@1%~!"_s, u"§c 😀 {x}"_s}) {
        const std::optional<QString> escaped = EscapeTextAsUnicode(text);
        // A failure has to stop the test here, since the next line dereferences escaped.
        ASSERT_TRUE(escaped.has_value());
        EXPECT_EQ(UnescapeUnicodeText(*escaped), std::optional(text)) << escaped->toStdString();
    }
}

TEST(TextConverter, TrailingBackslashGivesAMessageNotAResult)
{
    for (const TextConversion direction : {TextConversion::Escape, TextConversion::Unescape}) {
        // Each source ends in an odd number of backslashes, so the last one has nothing to escape.
        for (const QString& source : {u"abc\\"_s, u"\\"_s, u"中\\\\\\"_s}) {
            const TextConversionResult result = ConvertTextEncoding(direction, source);
            EXPECT_TRUE(result.text.isEmpty()) << source.toStdString() << " gave " << result.text.toStdString();
            EXPECT_FALSE(result.error.isEmpty()) << source.toStdString();
        }
    }
    // With an even number every backslash is paired, so the source is complete and converts.
    EXPECT_EQ(ConvertTextEncoding(TextConversion::Escape, u"abc\\\\"_s).text, u"abc%5C"_s);
}

TEST(TextConverter, UnreadableEscapeGivesAMessageNotAResult)
{
    // Kept for comparison: an unreadable escape must be reported in other words than a trailing
    // backslash, in both directions.
    const QString trailing = ConvertTextEncoding(TextConversion::Escape, u"\\"_s).error;
    for (const TextConversion direction : {TextConversion::Escape, TextConversion::Unescape}) {
        for (const QString& source : {u"\\x4"_s, u"a\\xZZ"_s, u"\\x4\\8"_s}) {
            const TextConversionResult result = ConvertTextEncoding(direction, source);
            EXPECT_TRUE(result.text.isEmpty()) << source.toStdString() << " gave " << result.text.toStdString();
            EXPECT_TRUE(result.error.startsWith(u"转换失败"_s)) << source.toStdString();
            EXPECT_NE(result.error, trailing) << source.toStdString();
        }
    }
}

TEST(TextConverter, DirectionOfTheBoxItems)
{
    EXPECT_EQ(TextConversionOfItem(0), TextConversion::Escape);
    EXPECT_EQ(TextConversionOfItem(1), TextConversion::Unescape);
    // An item outside the two known ones must not fall back to a direction.
    EXPECT_EQ(TextConversionOfItem(-1), std::nullopt);
    EXPECT_EQ(TextConversionOfItem(2), std::nullopt);
}

} // namespace
