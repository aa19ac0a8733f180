/*
 * Checks two small list helpers: the colour lookup for a header column and the test for a list
 * scrolled to its top or end. The scroll test exists in two forms that differ in what the maximum
 * means, the last row's index or the last position of the bar.
 */
#include "desktop/ListHeaderColours.h"
#include "desktop/ListScrollEnd.h"

#include <gtest/gtest.h>

namespace {

TEST(ListHeaderColours, TheFirstEntryOfAColumnOrBlackOnGrey)
{
    // Column 2 appears twice to show that the earlier entry wins. The fallback carries -1 as its
    // column, not the one asked for.
    const QList<HeaderColour> table = {{2, 0x0000FF, 0xFFFFFF}, {0, 0x00FF00, 0x000000}, {2, 0x123456, 0x654321}};
    const std::pair<int, HeaderColour> cases[] = {
        {0, {0, 0x00FF00, 0x000000}},
        {2, {2, 0x0000FF, 0xFFFFFF}}, // the first of two entries
        {1, {-1, 0x000000, 0xC0C0C0}},
        {-1, {-1, 0x000000, 0xC0C0C0}},
    };
    for (const auto& [column, expected] : cases)
        EXPECT_EQ(FindHeaderColour(table, column), expected) << column;
    EXPECT_EQ(FindHeaderColour({}, 0), (HeaderColour{-1, 0x000000, 0xC0C0C0}));
}

TEST(ListScrollEnd, TopIsPositionZeroAndTheEndIsPagePlusPositionPastTheMaximum)
{
    struct Case {
        int position, page, maximum;
        bool atTop, atEnd;
    };
    // The end is reached when position + page is greater than the maximum: 32 + 18 = 50 passes 49,
    // while 31 + 18 = 49 doesn't. With all three at 0 the sum isn't greater, so the list is at its
    // top but not at its end.
    const Case cases[] = {
        {0, 18, 49, true, false},                                                      // 50 rows, 18 shown, at the top
        {32, 18, 49, false, true},                                                     // at the end
        {31, 18, 49, false, false}, {1, 18, 49, false, false}, {0, 10, 9, true, true}, // every row shown
        {0, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ListScrolledToEnd(true, c.position, c.page, c.maximum), c.atTop) << c.position << "/" << c.maximum;
        EXPECT_EQ(ListScrolledToEnd(false, c.position, c.page, c.maximum), c.atEnd) << c.position << "/" << c.maximum;
    }
}

TEST(ListScrollEnd, AScrollBarWhoseRangeEndsAtItsLastPosition)
{
    // 50 rows, 18 shown: the bar goes from 0 to 32.
    EXPECT_TRUE(ScrollBarAtEnd(false, 32, 18, 32));
    // This bar's maximum can't go into the other check unchanged: 31 + 18 = 49 is already greater
    // than 32, though one step remains.
    EXPECT_FALSE(ScrollBarAtEnd(false, 31, 18, 32));
    EXPECT_TRUE(ScrollBarAtEnd(true, 0, 18, 32));
    EXPECT_FALSE(ScrollBarAtEnd(true, 32, 18, 32));
    // Nothing to scroll: at the top and at the end.
    EXPECT_TRUE(ScrollBarAtEnd(false, 0, 18, 0));
    EXPECT_TRUE(ScrollBarAtEnd(true, 0, 18, 0));
}

} // namespace
