/*
 * Checks the lookups that turn a prefix item and a code into text, and the two constant tables of
 * format and colour codes. Items 0 to 2 each pick a prefix; for -1 and 3 composing still returns
 * the bare code, while the prefix lookups return nullopt. The table tests pin the order of the
 * entries as well as their content.
 */
#include "config/StyleCodes.h"

#include "runtime/QtPrinters.h"

#include <QColor>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(StyleCodes, ComposesPrefixAndCode)
{
    struct Case {
        int prefixItem;
        QChar code;
        QString expected;
    };
    const Case cases[] = {
        {0, u'c', u"§c"_s},
        {1, u'l', u"&l"_s},
        {2, u'6', u"\\u00A76"_s}, // seven ASCII characters
        {-1, u'c', u"c"_s},       // nothing selected: the code alone
        {3, u'k', u"k"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StyleCodeText(c.prefixItem, c.code), c.expected) << c.prefixItem;
    EXPECT_EQ(StyleCodeText(2, u'6').size(), 7);
}

// Without a valid item there is nothing to copy, so nullopt is expected rather than an empty
// string. Item 2 shows only the first two of the six characters it copies.
TEST(StyleCodes, PrefixButtonCopiesThePrefixAloneAndShowsItsCaption)
{
    struct Case {
        int prefixItem;
        std::optional<QString> copied;
        std::optional<QString> caption;
    };
    const Case cases[] = {
        {0, u"§"_s, u"§"_s},
        {1, u"&"_s, u"＆"_s},
        {2, u"\\u00A7"_s, u"\\u"_s},
        {-1, std::nullopt, std::nullopt},
        {3, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StylePrefixText(c.prefixItem), c.copied) << c.prefixItem;
        EXPECT_EQ(StylePrefixCaption(c.prefixItem), c.caption) << c.prefixItem;
    }
}

TEST(StyleCodes, FormatButtonsInOrder)
{
    QString codes;
    for (const StyleFormatCode& f : kStyleFormatCodes)
        codes += f.code;
    EXPECT_EQ(codes, u"kmlnor"_s);
}

// The game's colours as the usual #RRGGBB, against the Windows values (0x00BBGGRR)
// the table holds; the letters are white on the dark colours 1 to 9 and black on
// the light ones a to e.
TEST(StyleCodes, SwatchColoursAndLetters)
{
    const std::pair<QChar, QString> expected[] = {
        {u'1', u"#0000AA"_s}, {u'2', u"#00AA00"_s}, {u'3', u"#00AAAA"_s}, {u'4', u"#AA0000"_s},
        {u'5', u"#AA00AA"_s}, {u'6', u"#FFAA00"_s}, {u'7', u"#AAAAAA"_s}, {u'8', u"#555555"_s},
        {u'9', u"#5555FF"_s}, {u'a', u"#55FF55"_s}, {u'b', u"#55FFFF"_s}, {u'c', u"#FF5555"_s},
        {u'd', u"#FF55FF"_s}, {u'e', u"#FFFF55"_s},
    };
    // The loop below indexes both tables with the same i, so a difference in length has to end the
    // test first.
    ASSERT_EQ(std::size(expected), kStyleColourCodes.size());
    for (size_t i = 0; i < kStyleColourCodes.size(); ++i) {
        const StyleColourCode& swatch = kStyleColourCodes[i];
        const QColor rgb(expected[i].second);
        // Red lands in the low byte: #FFAA00 for code 6 gives 0x0000AAFF.
        const quint32 win = quint32(rgb.blue()) << 16 | quint32(rgb.green()) << 8 | quint32(rgb.red());
        EXPECT_EQ(swatch.code, expected[i].first) << i;
        EXPECT_EQ(swatch.background, win) << i;
        EXPECT_EQ(swatch.letter, swatch.code.isDigit() ? 0xFFFFFFu : 0x000000u) << i;
    }
}

} // namespace
