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
    EXPECT_EQ(m.line(1).runs.size(), 1);   // same style, merged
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
    ASSERT_EQ(m.line(0).runs.size(), 2);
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

#include <QPaintEngine>
#include <QScrollBar>
#include <QTextItem>

namespace {

// A line longer than a row holds keeps its first characters and "…"; the rest
// of that line is not kept, and the lines behind it are whole again.
TEST(LogModel, ALongLineIsCutShortWithAnEllipsis)
{
    constexpr qsizetype max = gui::LogModel::kMaxRowChars;
    gui::LogModel m(10);
    const int black = m.styleId({QFont(), Qt::black});
    const int red = m.styleId({QFont(), Qt::red});
    const QString emoji = u"😀"_s;   // two UTF-16 units
    struct Case {
        const char* name;
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {"exactly the limit", QString(max, u'a') + u"\n"_s, QString(max, u'a')},
        {"one more", QString(max + 1, u'a') + u"\n"_s, QString(max, u'a') + u"…"_s},
        {"a megabyte", QString(1 << 20, u'b') + u"\n"_s, QString(max, u'b') + u"…"_s},
        {"a pair across the limit", QString(max - 1, u'c') + emoji + u"\n"_s, QString(max - 1, u'c') + u"…"_s},
    };
    for (const Case& c : cases) {
        m.append(c.text, black);
        EXPECT_EQ(m.line(m.lineCount() - 1).text, c.expected) << c.name;
    }
    // Appended in pieces, the cut falls in the piece that crosses the limit.
    m.append(QString(max - 2, u'd'), black);
    m.append(u"错误错误"_s, red);
    m.append(u"rest\nnext\n"_s, black);
    const gui::LogModel::Line& cut = m.line(m.lineCount() - 2);
    EXPECT_EQ(cut.text, QString(max - 2, u'd') + u"错误…"_s);
    ASSERT_EQ(cut.runs.size(), 2);
    EXPECT_EQ(cut.runs[1].style, red);
    EXPECT_EQ(cut.runs[1].length, 3);
    EXPECT_EQ(m.line(m.lineCount() - 1).text, u"next"_s);
}

// A line the server has not ended yet is shown until the next append takes its
// place, and is never shown twice.
TEST(LogModel, PartialTextGivesWayToTheNextAppend)
{
    gui::LogModel m(10);
    const int s = m.styleId({QFont(), Qt::black});
    const int green = m.styleId({QFont(), Qt::green});
    m.append(u"first\n"_s, s);
    m.showPartial(u"[INFO]: Do"_s, s);
    EXPECT_EQ(m.plainText(), u"first\n[INFO]: Do"_s);
    EXPECT_TRUE(m.flush());
    EXPECT_EQ(m.rowCount(), 2);
    m.showPartial(u"[INFO]: Done ("_s, s);      // more arrived, still unfinished
    EXPECT_EQ(m.plainText(), u"first\n[INFO]: Done ("_s);
    m.append(u"[信息]: "_s + u"服务器启动完成\n"_s, {{6, s}, {8, green}});
    EXPECT_EQ(m.plainText(), u"first\n[信息]: 服务器启动完成\n"_s);
    ASSERT_EQ(m.line(1).runs.size(), 2);
    EXPECT_EQ(m.line(1).runs[0].length, 6);
    // The row that showed the partial text now shows the whole line.
    EXPECT_TRUE(m.flush());
    EXPECT_EQ(m.rowCount(), 2);
    EXPECT_EQ(m.lineForRow(1)->text, u"[信息]: 服务器启动完成"_s);

    // Behind text of an open line, only the partial text gives way.
    m.append(u"> "_s, s);
    m.showPartial(u"pro"_s, s);
    m.append(u"prompt"_s, s);
    EXPECT_EQ(m.line(m.lineCount() - 1).text, u"> prompt"_s);
    // A line that comes to nothing still takes the partial text away.
    m.showPartial(u"Server thread/"_s, s);
    m.append(QString(), s);
    EXPECT_EQ(m.line(m.lineCount() - 1).text, u"> prompt"_s);
    m.showPartial(u"gone"_s, s);
    m.clear();
    m.append(u"x\n"_s, s);
    EXPECT_EQ(m.plainText(), u"x\n"_s);
}

// Records the text a painter lays out for drawing.
class TextRecorder : public QPaintDevice {
public:
    class Engine : public QPaintEngine {
    public:
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { drawn += item.text(); }
        Type type() const override { return User; }
        QString drawn;
    };
    explicit TextRecorder(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return 1 * int(devicePixelRatioFScale());
        default: return 1;
        }
    }
    mutable Engine engine;

private:
    QSize size_;
};

TEST(LogView, PaintingLaysOutOnlyTheVisiblePartOfALongLine)
{
    gui::LogView view;
    view.resize(300, 120);
    view.show();
    const gui::TextStyle style{view.font(), Qt::black};
    QString line;
    for (int i = 0; line.size() < 100'000; ++i)
        line += QString::number(i % 10);
    view.appendText(u"short\n"_s + line + u"\n"_s, style);
    view.flushNow();
    const QString held = view.logModel()->line(1).text;
    for (const int at : {0, 1, 2}) {   // left end, middle, right end
        QScrollBar* bar = view.horizontalScrollBar();
        bar->setValue(bar->maximum() * at / 2);
        TextRecorder recorder(view.size());
        view.render(&recorder);
        SCOPED_TRACE(at);
        QString drawn = recorder.engine.drawn;
        // The short line shows only while the view is at its left end.
        EXPECT_EQ(drawn.startsWith(u"short"_s), at == 0) << drawn.toStdString();
        if (at == 0)
            drawn.remove(0, 5);
        // What a 300-pixel view can show of the long line, and no more.
        EXPECT_GT(drawn.size(), 10);
        EXPECT_LT(drawn.size(), 200);
        EXPECT_TRUE(held.contains(drawn)) << drawn.toStdString();
        EXPECT_EQ(drawn.endsWith(u"…"_s), at == 2) << drawn.toStdString();
    }
}

} // namespace

namespace {

// Appending a line at a time gives what appending the same text and pieces at
// once gives, whatever stands before it and whatever the line holds.
TEST(LogModel, AppendingLinesEqualsAppendingTheirText)
{
    struct Case {
        const char* name;
        QString before;          // appended first, in the first style
        QString partial;         // shown before the line, when not empty
        QString line;
        std::vector<std::pair<qsizetype, int>> pieces;   // length, style index (0 or 1)
        bool ended;
    };
    const QString longLine(gui::LogModel::kMaxRowChars + 20, u'x');
    const Case cases[] = {
        {"AfterALineEnd", u"a\n"_s, {}, u"[信息]: b"_s, {{1, 0}, {2, 1}, {4, 0}}, true},
        {"NeighboursOfOneStyleMerge", {}, {}, u"abc"_s, {{1, 0}, {2, 0}}, true},
        {"EmptyLine", u"a\n"_s, {}, u""_s, {}, true},
        {"BehindAnOpenLine", u"> "_s, {}, u"typed"_s, {{5, 1}}, true},
        {"InPlaceOfAPartialLine", u"a\n"_s, u"[信息]: Do"_s, u"[信息]: Done"_s, {{4, 1}, {6, 0}}, true},
        {"WithACarriageReturnInside", {}, {}, u"a\rb"_s, {{3, 0}}, true},
        {"LongerThanARowKeeps", {}, {}, longLine, {{10, 1}, {longLine.size() - 10, 0}}, true},
        {"WithoutItsEnd", u"a\n"_s, {}, u"prompt> "_s, {{8, 1}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gui::LogModel byLine(10), byText(10);
        const std::array styles{QColor(Qt::black), QColor(Qt::red)};
        std::vector<gui::LogModel::Piece> pieces;
        for (auto& [length, style] : c.pieces) {
            pieces.push_back({length, byLine.styleId({QFont(), styles[size_t(style)]})});
            EXPECT_EQ(byText.styleId({QFont(), styles[size_t(style)]}), pieces.back().style);
        }
        const int first = byLine.styleId({QFont(), styles[0]});
        for (gui::LogModel* m : {&byLine, &byText}) {
            m->append(c.before, first);
            if (!c.partial.isEmpty())
                m->showPartial(c.partial, first);
        }
        byLine.appendLine(c.line, pieces.data(), qsizetype(pieces.size()), c.ended);
        std::vector<gui::LogModel::Piece> withEnd = pieces;
        if (c.ended)
            withEnd.push_back({1, pieces.empty() ? first : pieces.back().style});
        byText.append(c.line + (c.ended ? u"\n"_s : QString()), withEnd);

        EXPECT_EQ(byLine.plainText(), byText.plainText());
        ASSERT_EQ(byLine.lineCount(), byText.lineCount());
        for (int i = 0; i < byLine.lineCount(); ++i) {
            const auto& a = byLine.line(i).runs;
            const auto& b = byText.line(i).runs;
            ASSERT_EQ(a.size(), b.size()) << i;
            for (qsizetype r = 0; r < a.size(); ++r) {
                EXPECT_EQ(a[r].start, b[r].start) << i << ' ' << r;
                EXPECT_EQ(a[r].length, b[r].length) << i << ' ' << r;
                EXPECT_EQ(a[r].style, b[r].style) << i << ' ' << r;
            }
        }
        EXPECT_EQ(byLine.widestLine(), byText.widestLine());
        // Another line behind it lands on a line of its own in both.
        const gui::LogModel::Piece whole{4, first};
        byLine.appendLine(u"next"_s, &whole, 1, true);
        byText.append(u"next\n"_s, first);
        EXPECT_EQ(byLine.plainText(), byText.plainText());
    }
}

} // namespace
