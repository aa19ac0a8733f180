// The console input: history walk, hint, quick commands; the stop-time text.
#include "app/ServerCommands.h"
#include "app/ServerStop.h"

#include "support/MainWindowFixture.h"

#include "core/TextEncoding.h"
#include "web/MakerAddresses.h"
#include "gui/Colour.h"
#include "gui/widgets/StatusBar.h"
#include "gui/widgets/TabControl.h"

#include <QComboBox>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The walk starts behind the newest entry, where the draft is. Going up stops at the oldest entry
// and repeats it; going down past the newest returns the draft, which is empty until setDraft()
// gives it a text.
TEST(CommandHistoryWalk, UpAndDownAsTheUserExpects)
{
    CommandHistoryWalk h;
    // With no entries the answer is a null string, not merely an empty one.
    EXPECT_TRUE(h.up().isNull());
    EXPECT_TRUE(h.down().isNull());
    for (const QString& s : {u"a"_s, u"a"_s, u"b"_s})
        h.add(s);
    // A command repeated directly after itself is kept once, so two "a" in a row take one step of
    // the walk.
    EXPECT_EQ(h.entries(), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(h.up(), u"b"_s);
    EXPECT_EQ(h.up(), u"a"_s);
    EXPECT_EQ(h.up(), u"a"_s);
    EXPECT_EQ(h.down(), u"b"_s);
    EXPECT_EQ(h.down(), u""_s);
    EXPECT_EQ(h.down(), u""_s);

    h.setDraft(u"lis"_s);
    EXPECT_EQ(h.up(), u"b"_s);
    EXPECT_EQ(h.down(), u"lis"_s);
}

TEST(CommandEncoding, GbkOrUtf8AsTheButtonsSay)
{
    // Without the GBK flag each of the two characters takes three bytes of UTF-8, with it two
    // bytes. ASCII such as "stop" comes out unchanged.
    EXPECT_EQ(EncodeCommand(u"你好"_s, false), QByteArray::fromHex("e4bda0e5a5bd"));
    EXPECT_EQ(EncodeCommand(u"你好"_s, true), QByteArray::fromHex("c4e3bac3"));
    EXPECT_EQ(EncodeCommand(u"stop"_s, true), QByteArray("stop"));
}

TEST(CommandEncoding, ACommandIsOneLine)
{
    // The server reads a command up to the line end, so a break inside the text would make two
    // commands of it. CR LF counts as one break and gives one space, while two LF give two.
    const std::pair<QString, QString> cases[] = {
        {u"say hi\nop Mallory"_s, u"say hi op Mallory"_s},
        {u"say hi\r\nop Mallory"_s, u"say hi op Mallory"_s},
        {u"say hi\rop Mallory"_s, u"say hi op Mallory"_s},
        {u"a\n\nb\r\rc"_s, u"a  b  c"_s},               // every break is one space
        {u"\r\nstop\n"_s, u"stop"_s},                      // breaks at the ends are line ends
        {u"\n"_s, u""_s},
        {u"say  spaced\tout "_s, u"say  spaced\tout "_s},  // other white space stays
        {u""_s, u""_s},
    };
    for (const auto& [command, line] : cases)
        EXPECT_EQ(SingleCommandLine(command), line) << command.toStdString();
}

TEST(StopTime, TrailingZeroPartsAreLeftOut)
{
    struct Case {
        QDateTime when;
        QString text;
    };
    // Parts are dropped from the end only, up to the first that is not zero: 8:00:30 keeps its
    // zero minutes, 8:00:00 keeps just the hour, and midnight leaves the date alone.
    const Case cases[] = {
        {QDateTime(QDate(2020, 7, 20), QTime(20, 5, 0)), u"2020年7月20日20时5分"_s},
        {QDateTime(QDate(2020, 7, 20), QTime(20, 5, 9)), u"2020年7月20日20时5分9秒"_s},
        {QDateTime(QDate(2021, 1, 2), QTime(8, 0, 0)), u"2021年1月2日8时"_s},
        {QDateTime(QDate(2021, 1, 2), QTime(8, 0, 30)), u"2021年1月2日8时0分30秒"_s},
        {QDateTime(QDate(2021, 12, 31), QTime(0, 0, 0)), u"2021年12月31日"_s},
        {QDateTime(QDate(2021, 12, 31), QTime(0, 1, 0)), u"2021年12月31日0时1分"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StopTimeText(c.when), c.text) << c.text.toStdString();
}

class ConsoleInputTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The settings have to be on disk before start() builds the window.
        writeConfig("[Window]\r\nFirsttime=false\r\n");
        start();
        form->tab(u"选择夹_主要"_s)->setCurrentIndex(1);
        form->window()->activateWindow();
        // A widget gets the keyboard focus only in an active window, and the tests below depend on
        // focus moving in and out of the box.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->window()));
        box = form->edit(u"编辑框_发送消息"_s);
    }
    QLineEdit* box = nullptr;
};

TEST_F(ConsoleInputTest, HintGoesOnFocusAndComesBackWhenEmpty)
{
    // The hint is real text in the box, told from typed text by its grey colour. Focus must
    // therefore take it out, and an empty box gets it back when the focus leaves.
    EXPECT_EQ(box->text(), kSendHint);
    EXPECT_EQ(gui::textColour(box), 0x808080u);
    box->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }, 2000));
    EXPECT_EQ(box->text(), u""_s);
    EXPECT_EQ(gui::textColour(box), 0u);
    form->combo(u"组合框_快捷命令"_s)->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box->hasFocus(); }, 2000));
    EXPECT_EQ(box->text(), kSendHint);
    EXPECT_EQ(gui::textColour(box), 0x808080u);
}

TEST_F(ConsoleInputTest, SendButtonOnTheHintAddsNothingToTheHistory)
{
    // The box has no focus and still holds the hint, so the button must not take that text for a
    // command.
    QTest::mouseClick(form->button(u"按钮_发送命令"_s), Qt::LeftButton);
    EXPECT_TRUE(Globals()->commandHistory.entries().isEmpty());
}

TEST_F(ConsoleInputTest, ArrowKeysWalkTheHistoryInTheBox)
{
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }, 2000));
    for (const char* cmd : {"a", "a", "b"}) {
        QTest::keyClicks(box, QString::fromLatin1(cmd));
        QTest::keyClick(box, Qt::Key_Return);
    }
    EXPECT_EQ(Globals()->commandHistory.entries(), (QStringList{u"a"_s, u"b"_s}));
    // Typed but not sent, this becomes the draft: the first Up leaves it for "b", and the second
    // Down from "a" brings it back.
    QTest::keyClicks(box, u"lis"_s);
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->text(), u"b"_s);
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->text(), u"a"_s);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->text(), u"lis"_s);
}

TEST_F(ConsoleInputTest, ACommandWithoutAServerIsToldNotSent)
{
    gui::StatusBar* bar = form->statusBar(u"状态条_信息"_s);
    // Remembered because Return on an empty box must leave this section as it was, whatever it
    // says.
    const QString before = bar->sectionText(1);
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }, 2000));
    QTest::keyClick(box, Qt::Key_Return);   // nothing typed: nothing to tell
    EXPECT_EQ(bar->sectionText(1), before);

    QTest::keyClicks(box, u"list"_s);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(bar->sectionText(1), kCommandWithoutServerMessage);
    // Up brings it back once a server runs.
    EXPECT_EQ(Globals()->commandHistory.entries(), QStringList{u"list"_s});
}

TEST_F(ConsoleInputTest, QuickCommandHelpOpensTheDocsAndReturnsToEntryZero)
{
    QComboBox* quick = form->combo(u"组合框_快捷命令"_s);
    quick->setFocus();
    // Starts one entry before the last, so that the Down key makes the choice as a user would; an
    // index set by the program does not send QComboBox's activated signal.
    quick->setCurrentIndex(quick->count() - 2);
    QTest::keyClick(quick, Qt::Key_Down);   // the user picks the last entry
    // The help entry is an action and not a command, so the box must not stay on it.
    EXPECT_EQ(quick->currentIndex(), 0);
    EXPECT_EQ(quick->currentText(), u"/"_s);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QUrl(QString::fromUtf8(maker::kQuickCommandDocs)));
}

} // namespace
