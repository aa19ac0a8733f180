#include "gui/widgets/LogModel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(LogModel, LinesAndOpenLastLine)
{
    gui::LogModel m(100);
    const int s = m.styleId({QFont(), Qt::black});
    m.append(u"a\n"_s, s);
    EXPECT_EQ(m.lineCount(), 1);
    m.append(u"b"_s, s);
    m.append(u"c\r\n\nd"_s, s);
    EXPECT_EQ(m.lineCount(), 4);
    EXPECT_EQ(m.plainText(), u"a\nbc\n\nd"_s);
    EXPECT_EQ(m.line(1).runs.size(), 1u);   // same style, merged
}

TEST(LogModel, OldLinesDropOffAndTheViewCatchesUpOnFlush)
{
    gui::LogModel m(3);
    const int s = m.styleId({QFont(), Qt::black});
    m.append(u"1\n2\n"_s, s);
    EXPECT_EQ(m.rowCount(), 0);          // nothing shown before the update
    EXPECT_TRUE(m.flush());
    EXPECT_EQ(m.rowCount(), 2);
    m.append(u"3\n4\n5\n6\n"_s, s);      // more than the box keeps
    EXPECT_EQ(m.lineCount(), 3);
    EXPECT_EQ(m.line(0).text, u"4"_s);
    // Rows shown before the update whose lines have gone read as empty.
    EXPECT_EQ(m.lineForRow(0), nullptr);
    EXPECT_TRUE(m.flush());
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.lineForRow(0)->text, u"4"_s);
    EXPECT_EQ(m.lineForRow(2)->text, u"6"_s);
    EXPECT_FALSE(m.flush());
}

TEST(LogModel, PiecesKeepTheirStyles)
{
    gui::LogModel m(10);
    const int black = m.styleId({QFont(), Qt::black});
    const int red = m.styleId({QFont(), Qt::red});
    EXPECT_EQ(m.styleId({QFont(), Qt::red}), red);
    m.append(u"错误: x\n"_s, {{2, red}, {4, black}});
    ASSERT_EQ(m.line(0).runs.size(), 2u);
    EXPECT_EQ(m.line(0).runs[0].style, red);
    EXPECT_EQ(m.line(0).runs[0].length, 2);
    EXPECT_EQ(m.line(0).runs[1].style, black);
}

} // namespace

#include "gui/widgets/LogView.h"

namespace {

TEST(LogView, ALongLineWidensTheRowsSoItCanBeScrolledTo)
{
    gui::LogView view;
    view.resize(300, 200);
    view.show();
    const gui::TextStyle style{view.font(), Qt::black};
    view.appendText(u"short\n"_s, style);
    view.flushNow();
    EXPECT_EQ(view.contentWidth(), 0);
    view.appendText(QString(400, u'x') + u"\n"_s, style);
    view.flushNow();
    EXPECT_GT(view.contentWidth(), view.viewport()->width());
    EXPECT_EQ(view.logModel()->widestLine(), QString(400, u'x'));
    view.clearText();
    EXPECT_EQ(view.contentWidth(), 0);
    EXPECT_TRUE(view.logModel()->widestLine().isEmpty());
}

} // namespace
