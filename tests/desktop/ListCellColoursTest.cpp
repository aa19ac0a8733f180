/*
 * Checks a sparse table of cell colours and the role lookup that hands those colours to a Qt item
 * view. The table test runs a list of steps against one shared object, looking after each step at
 * the size and at chosen cells. The role test then colours a single cell and checks that it
 * answers with brushes, while other cells and roles give an invalid QVariant.
 */
#include "desktop/ListCellColours.h"

#include <gtest/gtest.h>

#include <QBrush>

#include <functional>
#include <optional>
#include <tuple>
#include <vector>

namespace {

const QColor kBlack(0, 0, 0);
const QColor kGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);

TEST(ListCellColours, CellTable)
{
    ListCellColours colours;
    struct Step {
        const char* what;
        std::function<void()> act;
        int size;
        // Cells looked at after the step: (row, column) and their colours, or
        // none for a cell in the list's own colours.
        std::vector<std::tuple<int, int, std::optional<CellColours>>> cells;
    };
    // The steps build on each other and must keep their order: the later ones rely on cells left
    // by earlier ones. The lambdas hold a reference to the table and act when the loop calls them,
    // not when this array is made. The cells (12,3), (1,23) and (123,0) share the digits 123 when
    // written together, so a key that simply joined row and column would mix them up; (3,12)
    // catches swapped arguments.
    const Step steps[] = {
        {"nothing coloured", [] {}, 0, {{0, 0, std::nullopt}, {12, 3, std::nullopt}}},
        {"set inserts", [&] { colours.set(12, 3, kGrey, kWhite); }, 1,
         {{12, 3, CellColours{kGrey, kWhite}}, {1, 23, std::nullopt}, {3, 12, std::nullopt}}},
        {"(1,23) is another cell than (12,3)", [&] { colours.set(1, 23, kRed, kYellow); }, 2,
         {{12, 3, CellColours{kGrey, kWhite}}, {1, 23, CellColours{kRed, kYellow}}, {123, 0, std::nullopt}}},
        {"set again overwrites", [&] { colours.set(12, 3, kBlack, kYellow); }, 2,
         {{12, 3, CellColours{kBlack, kYellow}}, {1, 23, CellColours{kRed, kYellow}}}},
        {"removing a missing cell changes nothing", [&] { EXPECT_FALSE(colours.remove(5, 5)); }, 2,
         {{12, 3, CellColours{kBlack, kYellow}}, {1, 23, CellColours{kRed, kYellow}}}},
        {"remove takes one cell", [&] { EXPECT_TRUE(colours.remove(12, 3)); }, 1,
         {{12, 3, std::nullopt}, {1, 23, CellColours{kRed, kYellow}}}},
        {"removed twice", [&] { EXPECT_FALSE(colours.remove(12, 3)); }, 1, {{1, 23, CellColours{kRed, kYellow}}}},
        {"clear", [&] { colours.clear(); }, 0, {{1, 23, std::nullopt}}},
        {"set after clear starts fresh", [&] { colours.set(0, 1, kGrey, kWhite); }, 1,
         {{0, 1, CellColours{kGrey, kWhite}}, {1, 23, std::nullopt}, {12, 3, std::nullopt}}},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(colours.size(), step.size) << step.what;
        EXPECT_EQ(colours.isEmpty(), step.size == 0) << step.what;
        for (const auto& [row, column, expected] : step.cells) {
            // Looked up anew after each step, so no pointer is kept across a set, remove or clear.
            const CellColours* found = colours.find(row, column);
            if (expected) {
                // Fatal, because the next line dereferences the pointer.
                ASSERT_NE(found, nullptr) << step.what << " (" << row << "," << column << ")";
                EXPECT_EQ(*found, *expected) << step.what << " (" << row << "," << column << ")";
            } else {
                EXPECT_EQ(found, nullptr) << step.what << " (" << row << "," << column << ")";
            }
        }
    }
}

TEST(ListCellColours, RolesAnswerOnlyForColouredCells)
{
    ListCellColours colours;
    colours.set(2, 1, kGrey, kWhite);

    const QVariant text = CellColourRole(colours, 2, 1, Qt::ForegroundRole);
    const QVariant back = CellColourRole(colours, 2, 1, Qt::BackgroundRole);
    ASSERT_TRUE(text.canConvert<QBrush>());
    ASSERT_TRUE(back.canConvert<QBrush>());
    EXPECT_EQ(text.value<QBrush>().color(), kGrey);
    EXPECT_EQ(back.value<QBrush>().color(), kWhite);
    // The style matters as much as the colour: a default QBrush has the style NoBrush and paints
    // nothing.
    EXPECT_EQ(text.value<QBrush>().style(), Qt::SolidPattern);

    // Other roles and other cells: no answer, the list's own colours apply.
    EXPECT_FALSE(CellColourRole(colours, 2, 1, Qt::DisplayRole).isValid());
    EXPECT_FALSE(CellColourRole(colours, 2, 1, Qt::DecorationRole).isValid());
    EXPECT_FALSE(CellColourRole(colours, 2, 0, Qt::ForegroundRole).isValid());
    // Row and column swapped from the coloured cell (2,1), so a lookup that confuses the two is
    // caught.
    EXPECT_FALSE(CellColourRole(colours, 1, 2, Qt::BackgroundRole).isValid());
    // An empty table gives no answer even for the first cell.
    EXPECT_FALSE(CellColourRole(ListCellColours(), 0, 0, Qt::ForegroundRole).isValid());
}

} // namespace
