// The toolbox page's style codes and text converter, used through the window as
// the user uses them; the clipboard is read back through the run-time.
#include "app/StyleCodePage.h"
#include "app/TextConverterPage.h"

#include "support/Accessibility.h"
#include "support/MainWindowFixture.h"

#include "app/RunControls.h"
#include "config/StyleCodes.h"
#include "forms/MainWindowUnits.h"
#include "gui/Colour.h"
#include "gui/widgets/StatusBar.h"
#include "gui/widgets/TabControl.h"
#include "runtime/QtPrinters.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Drives the toolbox page through simulated keys and mouse events and checks what lands on the
// clipboard, in the result box and in the status bar. The fixture opens the window on that page
// and puts a marker on the clipboard, so a test can tell "nothing was copied" from a real copy. A
// test picks a prefix or direction first, then clicks, then compares. The clipboard outlives each
// click, so the marker goes back before a step wherever an older copy could pass for a new one.
// One test repeats the swatch's press and release with a real pointer, and is skipped where there
// is none.
constexpr int kToolboxPage = 5;
// No control on the page copies this text, so finding it after a click proves that the clipboard
// was left alone.
const QString kUntouched = u"<untouched>"_s;

class ToolboxCodesTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        // The configuration must be on disk before start() opens the window. The marker goes in
        // last, so nothing done while opening can replace it.
        MainWindowFixture::SetUp();
        writeConfig("[Window]\r\nFirsttime=false\r\n");
        start();
        form->tab(forms::kMainTabs.text())->setCurrentIndex(kToolboxPage);
        gui::setClipboardText(kUntouched);
    }

    // Picks an item of a closed combo box with the keyboard, as the user can.
    void choose(QComboBox* box, int item)
    {
        // Home selects item 0 and each Down moves one further, so item 2 takes Home, Down, Down
        // whatever was selected before. A failed ASSERT here ends this helper only; the calling
        // test goes on.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < item; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        ASSERT_EQ(box->currentIndex(), item);
    }

    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    QComboBox* prefixBox() { return (*form)[forms::kStylePrefixCombo]; }
    QPushButton* prefixButton() { return (*form)[forms::kStylePrefixButton]; }
    QLineEdit* source() { return (*form)[forms::kConversionSourceEdit]; }
    QLineEdit* result() { return (*form)[forms::kConversionResultEdit]; }
    QPushButton* copyButton() { return (*form)[forms::kCopyConversionButton]; }
    // Section 1 is where the conversion failure and the text given to ShowStatusMessage() appear.
    QString statusText() { return (*form)[forms::kStatusBar]->sectionText(1); }

    // Types the source, picks the direction and presses 转换.
    void convert(const QString& text, int direction)
    {
        // Text and direction must both be set before the click, since the conversion reads them
        // when the button is pressed.
        source()->setText(text);
        choose((*form)[forms::kConversionCombo], direction);
        click((*form)[forms::kConvertButton]);
    }
};

TEST_F(ToolboxCodesTest, CodeControlsCopyThePrefixAndTheirCode)
{
    struct Case {
        int prefix;
        const char* unit;
        QString copied;
    };
    const Case cases[] = {
        {1, "按钮_样式代码_加粗", u"&l"_s},
        {2, "标签_样式代码_金色", u"\\u00A76"_s},
        {0, "标签_样式代码_红色", u"§c"_s},
        {0, "按钮_样式代码_乱码", u"§k"_s},
        {1, "按钮_样式代码_重置", u"&r"_s},
        {2, "标签_样式代码_深蓝色", u"\\u00A71"_s},
        {1, "标签_样式代码_黄色", u"&e"_s},
    };
    for (const Case& c : cases) {
        choose(prefixBox(), c.prefix);
        // Set after the prefix is chosen, so the text compared below can only come from the click
        // on the code control.
        gui::setClipboardText(kUntouched);
        QWidget* control = form->widget(QString::fromUtf8(c.unit));
        ASSERT_NE(control, nullptr) << c.unit;
        click(control);
        EXPECT_EQ(gui::clipboardText(), c.copied) << c.unit << " with prefix " << c.prefix;
    }
}

TEST_F(ToolboxCodesTest, EveryFormatButtonAndSwatchCopiesItsOwnCode)
{
    choose(prefixBox(), 1);
    QString copied;
    QSet<QString> names;
    // The copies are joined in table order, so one comparison checks both codes and order. The
    // marker is not needed here: a control that copied nothing would repeat its neighbour's code,
    // as in "&k &k".
    for (const gui::ButtonRef button : forms::kStyleFormatButtons) {
        click((*form)[button]);
        copied += gui::clipboardText() + u' ';
        names.insert(button.text());
    }
    for (const gui::LabelRef swatch : forms::kStyleSwatches) {
        click((*form)[swatch]);
        copied += gui::clipboardText() + u' ';
        names.insert(swatch.text());
    }
    EXPECT_EQ(copied, u"&k &m &l &n &o &r &1 &2 &3 &4 &5 &6 &7 &8 &9 &a &b &c &d &e "_s);
    // Six format buttons and fourteen swatches: 20 different names mean that no control is listed
    // twice.
    EXPECT_EQ(names.size(), 20);
    EXPECT_EQ(forms::kStyleFormatButtons[2].text(), u"按钮_样式代码_加粗"_s);
    // The codes 1 to 9 take the indexes 0 to 8, then a is 9, b is 10 and c, red, is 11.
    EXPECT_EQ(forms::kStyleSwatches[11].text(), u"标签_样式代码_红色"_s);
}

// A screen reader presses a swatch as it presses a button: the same code is
// copied as by a click; it reads the swatch by its code character.
TEST_F(ToolboxCodesTest, EverySwatchCopiesItsCodeOnAnAccessiblePress)
{
    choose(prefixBox(), 1);
    QString copied;
    for (const gui::LabelRef swatch : forms::kStyleSwatches) {
        QLabel* label = (*form)[swatch];
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(face, nullptr);
        // The widget is a QLabel, which Qt would report as static text; the button role has to be
        // provided for it.
        EXPECT_EQ(face->role(), QAccessible::Button) << swatch.name;
        EXPECT_EQ(face->text(QAccessible::Name), label->text()) << swatch.name;
        // Put back for each swatch, so one that ignores the press adds the marker to the string
        // instead of passing on an older code.
        gui::setClipboardText(kUntouched);
        ASSERT_TRUE(pressThroughAccessibility(label)) << swatch.name;
        copied += gui::clipboardText() + u' ';
    }
    EXPECT_EQ(copied, u"&1 &2 &3 &4 &5 &6 &7 &8 &9 &a &b &c &d &e "_s);
}

TEST_F(ToolboxCodesTest, SwatchCopiesOnReleaseOverIt)
{
    QLabel* gold = form->label(u"标签_样式代码_金色"_s);
    const QPoint inside = gold->rect().center();

    QTest::mousePress(gold, Qt::LeftButton, {}, inside);
    EXPECT_EQ(gui::clipboardText(), kUntouched) << "a press alone copies nothing";
    QTest::mouseRelease(gold, Qt::LeftButton, {}, inside);
    // No prefix was chosen in this test, so the page's initial § goes before the code.
    EXPECT_EQ(gui::clipboardText(), u"§6"_s);

    // Pressed on the swatch, released after leaving it.
    gui::setClipboardText(kUntouched);
    // One point lies 3 pixels left of the swatch, the other just below its bottom edge. The marker
    // need not be renewed between them, because neither round may copy.
    for (const QPoint outside : {QPoint(-3, inside.y()), QPoint(inside.x(), gold->height() + 2)}) {
        QTest::mousePress(gold, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(gold, Qt::LeftButton, {}, outside);
        EXPECT_EQ(gui::clipboardText(), kUntouched) << outside.x() << "," << outside.y();
    }

    QTest::mouseClick(gold, Qt::RightButton, {}, inside);
    EXPECT_EQ(gui::clipboardText(), kUntouched) << "the right button";
}

// Counts the left-button presses and releases a widget receives.
class ButtonCounter : public QObject {
public:
    // The counter must be an object of its own beside the widget; Qt drops the filter by itself
    // when the counter is destroyed.
    explicit ButtonCounter(QWidget* w) { w->installEventFilter(this); }
    int presses = 0;
    int releases = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The type is tested before the cast, because only mouse events may be read as
        // QMouseEvent.
        const bool left = (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        if (left)
            ++(event->type() == QEvent::MouseButtonPress ? presses : releases);
        // Returning false passes the event on, so the swatch still reacts to the clicks being
        // counted.
        return false;
    }
};

// The same through the X server's mouse and clipboard: runs where the tests run
// under Xvfb with the xcb platform and xdotool at hand.
TEST_F(ToolboxCodesTest, RealMouseSwatchCopiesOnReleaseOverIt)
{
    const QString xdotool = QStandardPaths::findExecutable(u"xdotool"_s);
    if (QGuiApplication::platformName() != u"xcb"_s || xdotool.isEmpty()) {
        // With this variable set, a missing X server or tool is a failure, so a run meant to cover
        // the real mouse cannot pass by skipping.
        ASSERT_FALSE(qEnvironmentVariableIsSet("LAUNCHER_REAL_MOUSE")) << "no xcb platform or no xdotool";
        GTEST_SKIP() << "needs an X server (xcb platform) and xdotool";
    }
    form->window()->show();
    // The pointer is moved in screen coordinates, so the window has to be on the screen before
    // positions are taken and buttons pressed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->window()));
    QLabel* gold = form->label(u"标签_样式代码_金色"_s);
    ButtonCounter counter(gold);
    // All steps of one call go to a single xdotool process, which carries them out in order.
    const auto mouse = [&](QStringList steps) {
        QProcess run;
        run.start(xdotool, steps);
        ASSERT_TRUE(run.waitForFinished(10000));
        ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().constData();
    };
    // Real events arrive through the event loop some time after xdotool has ended. The count is
    // taken by reference, so each turn of the loop sees the current value; after 5 seconds the
    // comparison fails.
    const auto waitFor = [](const int& seen, int count) {
        const QDeadlineTimer deadline(5000);
        while (seen < count && !deadline.hasExpired())
            QTest::qWait(10);
        ASSERT_EQ(seen, count);
    };
    // With --sync xdotool waits until the pointer has moved, so the following button step happens
    // at the new place.
    const auto at = [](QPoint p) { return QStringList{u"mousemove"_s, u"--sync"_s, QString::number(p.x()), QString::number(p.y())}; };
    const QPoint centre = gold->mapToGlobal(gold->rect().center());
    const QPoint below = gold->mapToGlobal(QPoint(gold->width() / 2, gold->height() + 12));

    // Pressed over the swatch, released below it: nothing is copied.
    mouse(at(centre) + QStringList{u"mousedown"_s, u"1"_s} + at(below) + QStringList{u"mouseup"_s, u"1"_s});
    // Qt sends the release to the widget that was pressed, even with the pointer outside it.
    // Waiting for it makes the check below meaningful: the swatch has had its chance to copy.
    waitFor(counter.releases, 1);
    EXPECT_EQ(gui::clipboardText(), kUntouched);

    mouse(at(centre) + QStringList{u"mousedown"_s, u"1"_s});
    // The counts run on through the test: the first gesture made press 1, this one is press 2.
    waitFor(counter.presses, 2);
    EXPECT_EQ(gui::clipboardText(), kUntouched) << "a press alone copies nothing";
    mouse({u"mouseup"_s, u"1"_s});
    waitFor(counter.releases, 2);
    EXPECT_EQ(gui::clipboardText(), u"§6"_s);
}

TEST_F(ToolboxCodesTest, PrefixButtonShowsAndCopiesThePrefixAlone)
{
    EXPECT_EQ(prefixButton()->text(), u"§"_s);
    struct Case {
        int item;
        QString caption;
        QString copied;
    };
    const Case cases[] = {
        {1, u"＆"_s, u"&"_s},
        {2, u"\\u"_s, u"\\u00A7"_s},
        {0, u"§"_s, u"§"_s},
    };
    for (const Case& c : cases) {
        choose(prefixBox(), c.item);
        EXPECT_EQ(prefixButton()->text(), c.caption) << c.item;
        gui::setClipboardText(kUntouched);
        click(prefixButton());
        EXPECT_EQ(gui::clipboardText(), c.copied) << c.item;
    }

    // With no prefix selected the button copies nothing and keeps its caption;
    // a code goes alone.
    prefixBox()->setCurrentIndex(-1);
    gui::setClipboardText(kUntouched);
    click(prefixButton());
    EXPECT_EQ(gui::clipboardText(), kUntouched);
    EXPECT_EQ(prefixButton()->text(), u"§"_s);
    click(form->button(u"按钮_样式代码_斜体"_s));
    EXPECT_EQ(gui::clipboardText(), u"o"_s);
}

// What the user sees: each swatch its code on its colour in one row, under the
// hand cursor.
TEST_F(ToolboxCodesTest, SwatchesShowTheirCodesOnTheirColours)
{
    form->window()->show();
    int index = 0;
    // The index walks the swatch table alongside the colour table, so both must keep the same
    // order and length.
    for (const StyleColourCode& s : kStyleColourCodes) {
        const QString name = forms::kStyleSwatches[index].text();
        QLabel* swatch = form->label(name);
        ASSERT_NE(swatch, nullptr) << name.toStdString();
        EXPECT_EQ(form->unit(name)->kind, gui::UnitKind::Label) << name.toStdString();
        EXPECT_EQ(swatch->text(), QString(s.code)) << name.toStdString();
        // Swatches are 24 wide and start every 27 pixels, leaving gaps of 3: index 3 begins at 13
        // + 81 = 94.
        EXPECT_EQ(swatch->geometry(), QRect(13 + 27 * index, 105, 24, 24)) << name.toStdString();
        EXPECT_EQ(swatch->cursor().shape(), Qt::PointingHandCursor) << name.toStdString();
        EXPECT_EQ(gui::textColour(swatch), s.letter) << name.toStdString();
        const QImage shot = swatch->grab().toImage();
        // A pixel near the corner is read, since one in the middle could belong to the letter.
        EXPECT_EQ(shot.pixelColor(1, 1), gui::fromWinColour(s.background)) << name.toStdString();
        ++index;
    }
}

TEST_F(ToolboxCodesTest, ConvertsInTheChosenDirectionAndCopiesTheResult)
{
    EXPECT_FALSE(copyButton()->isEnabled()) << "before any conversion";
    const QString greeting = statusText();
    struct Case {
        int direction;
        QString source;
        QString converted;
    };
    const Case cases[] = {
        {0, u"中文"_s, u"\\u4E2D\\u6587"_s},
        {0, u"A b'"_s, u"A%20b\\u2019"_s},
        {0, u"§c"_s, u"%A7c"_s},
        {1, u"\\u4e2d%41"_s, u"中A"_s},
        {1, u"it’s %zz"_s, u"it's %zz"_s},
        {0, u"\\101\\r"_s, u"A%0D"_s},
        {1, u"\\101%u4e2d"_s, u"A中"_s},
    };
    for (const Case& c : cases) {
        convert(c.source, c.direction);
        EXPECT_EQ(result()->text(), c.converted) << c.source.toStdString();
        ASSERT_TRUE(copyButton()->isEnabled()) << c.source.toStdString();
        gui::setClipboardText(kUntouched);
        click(copyButton());
        EXPECT_EQ(gui::clipboardText(), c.converted) << c.source.toStdString();
    }
    EXPECT_EQ(statusText(), greeting) << "a good conversion says nothing";
}

TEST_F(ToolboxCodesTest, EmptySourceGivesAnEmptyResultAndDisablesCopy)
{
    for (const int direction : {0, 1}) {
        // A successful conversion first enables the copy button, so its being disabled below is
        // the work of the empty source.
        convert(u"x y"_s, direction);
        ASSERT_TRUE(copyButton()->isEnabled());
        convert(QString(), direction);
        EXPECT_EQ(result()->text(), QString()) << direction;
        EXPECT_FALSE(copyButton()->isEnabled()) << direction;
    }
}

TEST_F(ToolboxCodesTest, TrailingBackslashShowsAMessageInsteadOfAResult)
{
    for (const int direction : {0, 1}) {
        convert(u"abc"_s, direction);
        // The source is abc and one backslash, which has nothing to escape. The later source ends
        // in two, a complete pair, and converts.
        convert(u"abc\\"_s, direction);
        EXPECT_EQ(result()->text(), QString()) << direction;
        EXPECT_FALSE(copyButton()->isEnabled()) << direction;
        EXPECT_TRUE(statusText().startsWith(u"转换失败"_s)) << statusText().toStdString();
        // The next good conversion takes the message away.
        convert(u"abc\\\\"_s, direction);
        EXPECT_FALSE(result()->text().isEmpty()) << direction;
        EXPECT_TRUE(statusText().isEmpty()) << statusText().toStdString();
    }
    // A message that replaced the failure's in the meantime stays.
    convert(u"\\"_s, 0);
    // The next good conversion clears the status only while it still shows the failure, so this
    // newer text has to survive it.
    ShowStatusMessage(u"other news"_s);
    convert(u"ok"_s, 0);
    EXPECT_EQ(statusText(), u"other news"_s);
}

TEST_F(ToolboxCodesTest, NoDirectionLeavesTheResultAndSetsCopyByIt)
{
    QComboBox* directions = (*form)[forms::kConversionCombo];
    for (const QString& shown : {u"kept"_s, QString()}) {
        result()->setText(shown);
        // The button starts in the opposite of the expected state, so the click itself must set
        // it: off with "kept" in the box, on with an empty box.
        copyButton()->setEnabled(shown.isEmpty());
        source()->setText(u"中文"_s);
        directions->setCurrentIndex(-1);
        click((*form)[forms::kConvertButton]);
        EXPECT_EQ(result()->text(), shown);
        EXPECT_EQ(copyButton()->isEnabled(), !shown.isEmpty()) << shown.toStdString();
    }
}

TEST_F(ToolboxCodesTest, CopyButtonFollowsEditsOfTheResultBox)
{
    // Plain letters pass through unchanged, so the box holds "ab": the first Backspace leaves "a",
    // the second empties it.
    convert(u"ab"_s, 0);
    ASSERT_TRUE(copyButton()->isEnabled());
    result()->setFocus();
    QTest::keyClick(result(), Qt::Key_End);
    QTest::keyClick(result(), Qt::Key_Backspace);
    EXPECT_TRUE(copyButton()->isEnabled());
    QTest::keyClick(result(), Qt::Key_Backspace);
    EXPECT_FALSE(copyButton()->isEnabled());
    QTest::keyClicks(result(), u"z"_s);
    EXPECT_TRUE(copyButton()->isEnabled());
    click(copyButton());
    // The button copies what the box holds now, not the last conversion.
    EXPECT_EQ(gui::clipboardText(), u"z"_s);
}

} // namespace
