// Texts the program puts into labels, the status bar and edit boxes: cut to
// fit with the whole text at hand, fitted again when the room changes.
#include "gui/ShownText.h"

#include "gui/widgets/Hyperlink.h"
#include "gui/widgets/StatusBar.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// Wider than 120 pixels in any font the tests meet.
const QString kLong = u"链接Quillorn中枢矩阵失败 and some more words"_s;

bool cutFrom(const QString& shown, const QString& whole)
{
    return shown.endsWith(u"…"_s) && whole.startsWith(shown.chopped(1));
}

TEST(ShownText, ALabelShowsWhatFitsAndKeepsTheWholeText)
{
    QWidget window;
    QLabel label(&window);
    label.setGeometry(0, 0, 120, 20);
    struct Case {
        int width;
        QString text;
        bool cut;
    };
    const Case cases[] = {
        {120, u"short"_s, false},
        {120, kLong, true},
        // A text that fits again leaves no stale tool tip.
        {120, u"short again"_s, false},
        // Each line is fitted on its own.
        {120, u"two\n"_s + kLong, true},
        // More room, and the same text shows whole.
        {2000, kLong, false},
        // Less room, and it is cut again.
        {80, kLong, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " in " + std::to_string(c.width));
        label.resize(c.width, 20);
        gui::showFittedText(&label, c.text);
        EXPECT_EQ(gui::wholeText(&label), c.text);
        const QStringList shown = label.text().split(u'\n');
        const QStringList whole = c.text.split(u'\n');
        ASSERT_EQ(shown.size(), whole.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            EXPECT_LE(label.fontMetrics().horizontalAdvance(shown[i]), c.width) << i;
            EXPECT_TRUE(shown[i] == whole[i] || cutFrom(shown[i], whole[i])) << shown[i].toStdString();
        }
        EXPECT_EQ(label.text() != c.text, c.cut) << label.text().toStdString();
        EXPECT_EQ(label.toolTip(), c.cut ? c.text : QString());
    }
}

TEST(ShownText, ALabelIsFittedAgainWhenItsWidthChanges)
{
    QWidget window;
    QLabel label(&window);
    label.setGeometry(0, 0, 80, 20);
    window.show();
    gui::showFittedText(&label, kLong);
    ASSERT_TRUE(cutFrom(label.text(), kLong));
    label.resize(2000, 20);
    EXPECT_EQ(label.text(), kLong);
    EXPECT_EQ(label.toolTip(), QString());
    label.resize(80, 20);
    EXPECT_TRUE(cutFrom(label.text(), kLong)) << label.text().toStdString();
    EXPECT_EQ(label.toolTip(), kLong);
}

// What a screen reader is told is the whole text, for a label as for a link,
// cut or not.
TEST(ShownText, AScreenReaderIsToldTheWholeText)
{
    QWidget window;
    QLabel label(&window);
    gui::Hyperlink link(&window);
    window.show();
    for (int width : {80, 2000}) {
        SCOPED_TRACE(width);
        label.setGeometry(0, 0, width, 20);
        link.setGeometry(0, 30, width, 20);
        gui::showFittedText(&label, kLong);
        link.setCaption(kLong);
        EXPECT_EQ(label.text() != kLong, width == 80);
        EXPECT_EQ(link.text() != kLong, width == 80);
        for (QWidget* w : {static_cast<QWidget*>(&label), static_cast<QWidget*>(&link)}) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(face->text(QAccessible::Name), kLong) << w->metaObject()->className();
        }
    }
    // A short text that fits leaves no stale name behind.
    gui::showFittedText(&label, u"short"_s);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), u"short"_s);
}

TEST(ShownText, AWrappingLabelShowsTheTextWhole)
{
    QLabel label;
    label.setWordWrap(true);
    label.resize(80, 200);
    gui::showFittedText(&label, kLong);
    EXPECT_EQ(label.text(), kLong);
    EXPECT_EQ(label.toolTip(), QString());
}

TEST(ShownText, TheMessageSectionCutsALongMessageAndGivesItWhole)
{
    QWidget window;
    window.resize(400, 22);
    gui::StatusBar bar(&window);
    bar.setSections({u"left"_s, u"welcome"_s, u"CPU:1%"_s});
    bar.resize(400, 22);
    window.show();
    const QString message = kLong + u" "_s + kLong + u" "_s + kLong;
    bar.setSectionText(1, message);
    EXPECT_EQ(bar.sectionText(1), message);
    EXPECT_TRUE(cutFrom(bar.shownSectionText(1), message)) << bar.shownSectionText(1).toStdString();
    // The other sections keep their room and their texts.
    EXPECT_EQ(bar.shownSectionText(2), u"CPU:1%"_s);
    EXPECT_LE(bar.childrenRect().right(), bar.width());
}

TEST(ShownText, AnEditBoxShowsTheStartOfWhatIsPutIntoIt)
{
    QLineEdit box;
    box.resize(60, 24);
    for (const QString& text : {kLong, kLong, QString(), u"x"_s}) {
        box.end(false);
        gui::showFromStart(&box, text);
        EXPECT_EQ(box.text(), text);
        EXPECT_EQ(box.cursorPosition(), 0) << text.toStdString();
    }
}

} // namespace
