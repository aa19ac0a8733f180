// Cell colours on a real report list: what each cell's foreground and
// background roles say after the program's operations.
#include "gui/ListViewColours.h"

#include "gui/Colour.h"
#include "gui/widgets/ListView.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace {

constexpr quint32 kGrey = 0x808080;
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kRed = 0x0000FF;     // 0x00BBGGRR
constexpr quint32 kYellow = 0x00FFFF;

struct Shown {
    quint32 text;
    quint32 background;
    friend bool operator==(const Shown&, const Shown&) = default;
};

class ListViewColoursTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        list = new gui::ListView(false, &window);
        list->setColumnCount(24);
        fill(13);
        colours.BindListView(&window, list);
        colours.HookListView();
    }

    void fill(int rows)
    {
        list->clearRows();
        for (int r = 0; r < rows; ++r)
            list->addRow(QStringLiteral("row %1").arg(r));
    }

    // The cell's own colours; nullopt when the list's colours draw it.
    std::optional<Shown> shown(int row, int column) const
    {
        const QVariant fg = list->model()->index(row, column).data(Qt::ForegroundRole);
        const QVariant bg = list->model()->index(row, column).data(Qt::BackgroundRole);
        EXPECT_EQ(fg.isValid(), bg.isValid()) << row << "," << column;
        if (!fg.isValid())
            return std::nullopt;
        return Shown{gui::toWinColour(fg.value<QBrush>().color()), gui::toWinColour(bg.value<QBrush>().color())};
    }

    int colouredCells() const
    {
        int n = 0;
        for (int r = 0; r < list->rowCount(); ++r)
            for (int c = 0; c < list->columnCount(); ++c)
                n += shown(r, c).has_value();
        return n;
    }

    QWidget window;
    gui::ListView* list = nullptr;
    ListViewColours colours;
};

TEST_F(ListViewColoursTest, OperationsOnCells)
{
    enum Op { Set, Remove, Clear };
    struct Step {
        const char* what;
        Op op;
        int row, column;
        quint32 text, background;
        // Cells looked at afterwards and what they show.
        std::vector<std::tuple<int, int, std::optional<Shown>>> expect;
        int coloured;
    };
    const Step steps[] = {
        {"set inserts", Set, 12, 3, kGrey, kWhite, {{12, 3, Shown{kGrey, kWhite}}, {1, 23, std::nullopt}}, 1},
        {"(1,23) is another cell", Set, 1, 23, kRed, kYellow,
         {{12, 3, Shown{kGrey, kWhite}}, {1, 23, Shown{kRed, kYellow}}}, 2},
        {"set overwrites", Set, 12, 3, kBlack, kYellow, {{12, 3, Shown{kBlack, kYellow}}}, 2},
        {"removing a missing cell changes nothing", Remove, 5, 5, 0, 0,
         {{12, 3, Shown{kBlack, kYellow}}, {1, 23, Shown{kRed, kYellow}}, {5, 5, std::nullopt}}, 2},
        {"remove", Remove, 1, 23, 0, 0, {{1, 23, std::nullopt}, {12, 3, Shown{kBlack, kYellow}}}, 1},
        {"clear", Clear, 0, 0, 0, 0, {{12, 3, std::nullopt}}, 0},
        {"a cleared list starts fresh", Set, 0, 0, kRed, kWhite, {{0, 0, Shown{kRed, kWhite}}, {12, 3, std::nullopt}}, 1},
        {"a cell beyond the rows is kept for later", Set, 40, 0, kGrey, kWhite, {{0, 0, Shown{kRed, kWhite}}}, 1},
    };
    for (const Step& s : steps) {
        switch (s.op) {
        case Set: colours.SetCellColour(s.row, s.column, s.text, s.background); break;
        case Remove: colours.RemoveCellColour(s.row, s.column); break;
        case Clear: colours.ClearCellColours(); break;
        }
        for (const auto& [row, column, expected] : s.expect)
            EXPECT_EQ(shown(row, column), expected) << s.what << " at " << row << "," << column;
        EXPECT_EQ(colouredCells(), s.coloured) << s.what;
    }
    fill(41);
    EXPECT_EQ(shown(40, 0), (Shown{kGrey, kWhite}));
}

TEST_F(ListViewColoursTest, ColoursStayWithTheirPlaceWhenRowsChange)
{
    colours.SetCellColour(1, 0, kGrey, kWhite);
    colours.SetCellColour(1, 2, kGrey, kWhite);
    colours.SetCellColour(3, 0, kRed, kWhite);

    // Refilled with fewer rows, then more: each place shows its colours again.
    fill(2);
    EXPECT_EQ(shown(1, 0), (Shown{kGrey, kWhite}));
    EXPECT_EQ(colouredCells(), 2);
    fill(5);
    EXPECT_EQ(shown(3, 0), (Shown{kRed, kWhite}));
    EXPECT_EQ(colouredCells(), 3);

    // A row taken out: the rows below move up into other places' colours.
    list->removeRow(0);
    EXPECT_EQ(list->cell(1, 0), QStringLiteral("row 2"));
    EXPECT_EQ(shown(1, 0), (Shown{kGrey, kWhite}));
    EXPECT_EQ(shown(0, 0), std::nullopt);
    EXPECT_EQ(shown(3, 0), (Shown{kRed, kWhite}));
    EXPECT_EQ(colouredCells(), 3);

    // A row put in at the top pushes the others down past their places.
    list->insertTopLevelItem(0, new QTreeWidgetItem(QStringList{QStringLiteral("new")}));
    EXPECT_EQ(shown(1, 0), (Shown{kGrey, kWhite}));
    EXPECT_EQ(shown(2, 0), std::nullopt);
    EXPECT_EQ(shown(3, 0), (Shown{kRed, kWhite}));
}

TEST_F(ListViewColoursTest, TwoObjectsColourTheirOwnListsAndStopAtTheEnd)
{
    auto* other = new gui::ListView(false, &window);
    other->setColumnCount(4);
    other->addRow(QStringLiteral("a"));
    ListViewColours second;
    // Colours given before the hook are shown once it is there.
    second.BindListView(&window, other);
    second.SetCellColour(0, 1, kRed, kYellow);
    EXPECT_EQ(other->model()->index(0, 1).data(Qt::ForegroundRole), QVariant());
    second.HookListView();
    EXPECT_TRUE(other->model()->index(0, 1).data(Qt::ForegroundRole).isValid());

    colours.SetCellColour(0, 1, kGrey, kWhite);
    EXPECT_EQ(gui::toWinColour(other->model()->index(0, 1).data(Qt::ForegroundRole).value<QBrush>().color()), kRed);
    EXPECT_EQ(shown(0, 1), (Shown{kGrey, kWhite}));

    // Destroyed: what the list shows stays, new rows get nothing.
    colours.DestroyListColourer();
    EXPECT_EQ(shown(0, 1), (Shown{kGrey, kWhite}));
    fill(3);
    EXPECT_EQ(colouredCells(), 0);
    colours.SetCellColour(2, 2, kRed, kRed);
    EXPECT_EQ(colouredCells(), 0);

    // A list that goes away before its colourer does no harm.
    delete other;
    second.SetCellColour(0, 0, kRed, kRed);
    second.DestroyListColourer();
    EXPECT_EQ(second.colours(), nullptr);
}

// The header, rows, frame and scroll position of a list that is shown.
class ListViewShownTest : public ListViewColoursTest {
protected:
    void SetUp() override
    {
        ListViewColoursTest::SetUp();
        window.resize(400, 300);
        list->setGeometry(0, 0, 400, 300);
        list->setColumnCount(3);
        window.show();
    }

    // What the view takes for the header of `column`.
    QVariant headerRole(int column, int role) const { return list->model()->headerData(column, Qt::Horizontal, role); }
    std::optional<Shown> headerShown(int column) const
    {
        const QVariant fg = headerRole(column, Qt::ForegroundRole);
        const QVariant bg = headerRole(column, Qt::BackgroundRole);
        if (!fg.isValid() || !bg.isValid())
            return std::nullopt;
        return Shown{gui::toWinColour(fg.value<QBrush>().color()), gui::toWinColour(bg.value<QBrush>().color())};
    }
    QColor middleOf(const QImage& header, int column) const
    {
        return QColor(header.pixel(list->header()->sectionViewportPosition(column) + 5, header.height() / 2));
    }
    static int distance(const QColor& a, const QColor& b)
    {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
    }
    int rowHeight(int row) const { return list->visualItemRect(list->topLevelItem(row)).height(); }
};

TEST_F(ListViewShownTest, HeaderColoursAndHeight)
{
    list->setHeaderLabels({QStringLiteral("名称"), QStringLiteral("大小"), QStringLiteral("状态")});
    const int ownHeight = list->header()->sizeHint().height();
    ASSERT_NE(ownHeight, 40);
    EXPECT_EQ(headerShown(0), std::nullopt);

    QCoreApplication::processEvents();
    const QImage before = list->header()->grab().toImage();
    colours.SetHeaderColours(40, {{1, kRed, kYellow}, {1, kGrey, kGrey}, {7, kGrey, kGrey}});
    const std::pair<int, Shown> expected[] = {
        {0, Shown{0x000000, 0xC0C0C0}}, {1, Shown{kRed, kYellow}}, {2, Shown{0x000000, 0xC0C0C0}}};
    for (const auto& [column, shown] : expected) {
        EXPECT_EQ(headerShown(column), shown) << column;
        EXPECT_EQ(headerRole(column, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter)) << column;
    }
    EXPECT_EQ(colours.FindHeaderColour(1), (HeaderColour{1, kRed, kYellow}));
    EXPECT_EQ(colours.FindHeaderColour(2), (HeaderColour{-1, 0x000000, 0xC0C0C0}));

    // The header takes its height and the rows start below it.
    QCoreApplication::processEvents();
    EXPECT_EQ(list->header()->height(), 40);
    EXPECT_EQ(list->viewport()->geometry().top(), list->header()->geometry().bottom() + 1);
    // The header is drawn in those colours: the middle of each section is
    // nearer to its colour than to what the header showed before.
    const QImage after = list->header()->grab().toImage();
    for (const auto& [column, shown] : expected) {
        const QColor was = middleOf(before, column);
        const QColor is = middleOf(after, column);
        const QColor wanted = gui::fromWinColour(shown.background);
        EXPECT_LT(distance(is, wanted), distance(was, wanted))
            << column << ": " << is.name().toStdString() << " was " << was.name().toStdString();
        EXPECT_LT(distance(is, wanted), 100) << column << ": " << is.name().toStdString();
    }

    // A column added afterwards keeps the header's own look.
    list->setColumnCount(4);
    EXPECT_EQ(headerShown(3), std::nullopt);
}

TEST_F(ListViewShownTest, RowHeight)
{
    const int ownHeight = rowHeight(0);
    ASSERT_GT(ownHeight, 0);
    ASSERT_NE(ownHeight, 30);
    colours.SetRowHeight(30);
    EXPECT_EQ(rowHeight(0), 30);
    EXPECT_EQ(list->visualItemRect(list->topLevelItem(5)).top(), 5 * 30);
    // Rows put in later are as high, and the cell colours still show.
    colours.SetCellColour(13, 0, kRed, kYellow);
    list->addRow(QStringLiteral("new"));
    EXPECT_EQ(rowHeight(13), 30);
    EXPECT_EQ(shown(13, 0), (Shown{kRed, kYellow}));
    colours.SetRowHeight(22);
    EXPECT_EQ(rowHeight(13), 22);
    colours.SetRowHeight(0);
    EXPECT_EQ(rowHeight(0), ownHeight);
}

TEST_F(ListViewShownTest, FramelessParent)
{
    colours.SetParentFrameless(true);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.isVisible());
    colours.SetParentFrameless(false);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(ListViewShownTest, ScrolledToTheTopOrTheEnd)
{
    fill(50);
    QCoreApplication::processEvents();
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    struct Case {
        const char* what;
        std::function<void()> scroll;
        bool atTop, atEnd;
    };
    const Case cases[] = {
        {"top", [&] { list->scrollToTop(); }, true, false},
        {"end", [&] { list->scrollToBottom(); }, false, true},
        {"one before the end", [&] { bar->setValue(bar->maximum() - 1); }, false, false},
        {"one past the top", [&] { bar->setValue(1); }, false, false},
        {"rows that all fit",
         [&] {
             fill(2);
             QCoreApplication::processEvents();
         },
         true, true},
    };
    for (const Case& c : cases) {
        c.scroll();
        EXPECT_EQ(colours.IsListScrolledToEnd(true), c.atTop) << c.what;
        EXPECT_EQ(colours.IsListScrolledToEnd(false), c.atEnd) << c.what;
    }
    ListViewColours unbound;
    EXPECT_FALSE(unbound.IsListScrolledToEnd(true));
    EXPECT_FALSE(unbound.IsListScrolledToEnd(false));
}

} // namespace
