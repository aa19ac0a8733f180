// The dashboard's address tile against a local address service: the address
// shown, the question, the clipboard, and what a bad reply leaves.
#include "app/AddressTile.h"

#include "support/HeldQuestion.h"
#include "support/WebWindowFixture.h"

#include "gui/Interaction.h"
#include "gui/widgets/PictureButton.h"
#include "web/ServiceAddresses.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// The tests here script the local address service's reply, build the window with start(), start a
// lookup from the tile's link or refresh button, and compare the question, the balloons, the label
// and the clipboard with what is expected. The fixture's answer is what a question gets, and
// messages gathers the questions asked. Tests that run several cases unload the window and release
// the global objects after each case, so that the next start() begins anew.
class AddressTileTest : public WebWindowFixture {
protected:
    void SetUp() override
    {
        WebWindowFixture::SetUp();
        // The clipboard outlives a window, so each test begins with a known text: finding it
        // unchanged later proves that nothing was copied.
        gui::setClipboardText(u"untouched"_s);
    }

    void setPort(const QString& port) { (*form)[forms::kServerPortEdit]->setText(port); }

    // True only when the link is hidden and the label and both buttons are visible. isVisibleTo()
    // also takes in the parents below the window, so the page that holds the tile must not be
    // hidden either.
    bool tileShowsAddress() const
    {
        QWidget* w = form->window();
        return !(*form)[forms::kGetAddressLink]->isVisibleTo(w) && (*form)[forms::kAddressLabel]->isVisibleTo(w)
            && (*form)[forms::kCopyAddressButton]->isVisibleTo(w) && (*form)[forms::kRefreshAddressButton]->isVisibleTo(w);
    }

    // Spells out the opposite of all four conditions instead of negating tileShowsAddress(): a
    // tile caught half way between the two states must fail both checks.
    bool tileAsDefined() const
    {
        QWidget* w = form->window();
        return (*form)[forms::kGetAddressLink]->isVisibleTo(w) && !(*form)[forms::kAddressLabel]->isVisibleTo(w)
            && !(*form)[forms::kCopyAddressButton]->isVisibleTo(w) && !(*form)[forms::kRefreshAddressButton]->isVisibleTo(w);
    }

    // Clicks "立即获取" and waits for the lookup to end.
    void lookUp()
    {
        // Requests are counted over the whole test, so the count before the click is what tells
        // this lookup from earlier ones.
        const int before = services.requestCount(kPublicAddressPath);
        press((*form)[forms::kGetAddressLink]);
        // Both conditions are needed: the request arrives while the lookup still runs, and a
        // lookup that has not begun is not running either. A failed ASSERT_TRUE leaves only this
        // helper; the calling test goes on.
        ASSERT_TRUE(waitFor([&] {
            return services.requestCount(kPublicAddressPath) > before && !Web()->addressLookup.isRunning();
        }));
    }
};

TEST_F(AddressTileTest, AnAddressIsShownAskedAboutAndCopiedWithThePort)
{
    struct Case {
        QByteArray body;
        QString shown;
        QString copied;
    };
    // White space at the end of the reply is dropped. An IPv6 address gets brackets in the copied
    // text only, which keeps its own colons apart from the one before the port: 2001:db8::1 is
    // shown, [2001:db8::1]:25565 is copied.
    const Case cases[] = {
        {"203.0.113.7", u"203.0.113.7"_s, u"203.0.113.7:25565"_s},
        {"203.0.113.7\r\n", u"203.0.113.7"_s, u"203.0.113.7:25565"_s},
        {"2001:db8::1\n", u"2001:db8::1"_s, u"[2001:db8::1]:25565"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        reply(kPublicAddressPath, c.body);
        start();
        setPort(u"25565"_s);
        // Drops what start() or an earlier case left, so that the one message expected below is
        // the question of this lookup.
        messages.clear();
        answer = gui::MsgResult::Yes;
        lookUp();
        // Has to stop the test here on failure, since first() below needs a message in the list.
        ASSERT_EQ(messages.size(), 1);
        const gui::MessageRequest& q = messages.first();
        EXPECT_EQ(q.text, u"您的IP与端口是：\r\n["_s + c.copied + u"]\r\n\r\n是否复制IP与端口？"_s);
        EXPECT_EQ(q.buttons, gui::MsgButtons::YesNo);
        EXPECT_EQ(q.icon, gui::MsgIcon::Question);
        EXPECT_EQ(q.owner, form->window());
        EXPECT_EQ((*form)[forms::kAddressLabel]->text(), c.shown);
        EXPECT_TRUE(tileShowsAddress());
        EXPECT_EQ(gui::clipboardText(), c.copied);
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
    }
}

TEST_F(AddressTileTest, NoLeavesTheClipboardAndTheCopyButtonCopiesWithABalloon)
{
    reply(kPublicAddressPath, "203.0.113.7");
    start();
    // A port other than 25565 shows that the copied text takes it from the edit field and not from
    // a default.
    setPort(u"25566"_s);
    answer = gui::MsgResult::No;
    lookUp();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(gui::clipboardText(), u"untouched"_s);
    EXPECT_TRUE(balloons().isEmpty());

    click((*form)[forms::kCopyAddressButton]);
    EXPECT_EQ(gui::clipboardText(), u"203.0.113.7:25566"_s);
    ASSERT_EQ(balloons().size(), 1);
    EXPECT_EQ(balloons().first().title, u"提示"_s);
    EXPECT_EQ(balloons().first().text, u"IP地址与端口已复制到剪贴板\r\nTips:25565是MC的默认端口可以不用加哦"_s);
    EXPECT_EQ(balloons().first().kind, 1);
}

TEST_F(AddressTileTest, AReplyThatIsNoAddressWarnsAndChangesNothing)
{
    struct Case {
        const char* name;
        int status;
        QByteArray body;
    };
    // Status and body must both be right: a plain address under 404 is refused, and so is a page
    // under 200 that merely contains one. Two addresses are refused as a whole, not cut to the
    // first.
    const Case cases[] = {
        {"error page", 502, "<html><body>Bad gateway 203.0.113.7</body></html>"},
        {"page with status 200", 200, "<html><body>203.0.113.7</body></html>"},
        {"empty body", 200, ""},
        {"two lines", 200, "203.0.113.7\n198.51.100.2"},
        {"not found", 404, "203.0.113.7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reply(kPublicAddressPath, c.body, c.status);
        start();
        messages.clear();
        lookUp();
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_TRUE(tileAsDefined());
        // This is the text the hidden label holds while no address has been found, so it shows
        // that the bad body never reached the label.
        EXPECT_EQ((*form)[forms::kAddressLabel]->text(), u"255.255.255.255"_s);
        // The count is 1 in each case, so balloons of an earlier case must not survive into the
        // next.
        ASSERT_EQ(balloons().size(), 1);
        EXPECT_EQ(balloons().first().title, u"提示"_s);
        EXPECT_EQ(balloons().first().text, u"无法获取IP地址,请稍后尝试"_s);
        EXPECT_EQ(balloons().first().kind, 2);
        EXPECT_EQ(gui::clipboardText(), u"untouched"_s);
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
    }
}

TEST_F(AddressTileTest, ALaterFailureKeepsTheAddressShown)
{
    reply(kPublicAddressPath, "203.0.113.7");
    start();
    answer = gui::MsgResult::No;
    lookUp();
    ASSERT_TRUE(tileShowsAddress());
    refuseConnections();
    // Balloons add up within a window, so the failure is awaited as one more than there were
    // before the click.
    const int balloonsBefore = int(balloons().size());
    click((*form)[forms::kRefreshAddressButton]);
    ASSERT_TRUE(waitForBalloons(balloonsBefore + 1));
    EXPECT_EQ(balloons().last().text, u"无法获取IP地址,请稍后尝试"_s);
    EXPECT_TRUE(tileShowsAddress());
    EXPECT_EQ((*form)[forms::kAddressLabel]->text(), u"203.0.113.7"_s);
}

TEST_F(AddressTileTest, ClicksWhileALookupIsUnderWayStartNoSecond)
{
    start();  // the address service never answers
    press((*form)[forms::kGetAddressLink]);
    ASSERT_TRUE(waitFor([&] { return services.requestCount(kPublicAddressPath) == 1; }));
    // Three further ways to start a lookup while the first is held: the link, the refresh button
    // and the direct call.
    press((*form)[forms::kGetAddressLink]);
    click((*form)[forms::kRefreshAddressButton]);
    StartIpLookupThread();
    // Gives a second request, had one been sent, time to reach the service before the count is
    // checked.
    ASSERT_TRUE(roundTrip());
    EXPECT_TRUE(Web()->addressLookup.isRunning());
    EXPECT_FALSE(Web()->addressLookup.start());
    EXPECT_EQ(services.requestCount(kPublicAddressPath), 1);
    EXPECT_TRUE(messages.isEmpty());
}

// While the question about one address is open, a lookup started from the
// refresh button answers or fails: each answer acts on the address its own
// question named (with the port as it is then), and the tile shows the latest.
TEST_F(AddressTileTest, ALookupThatEndsWhileTheQuestionIsOpenLeavesEachAnswerToItsQuestion)
{
    struct Case {
        const char* name;
        int status;
        gui::MsgResult second; // the answer to the refreshed address's question
        gui::MsgResult first;  // then the answer to the first question
        QString shown;
        QString copied;
    };
    const Case cases[] = {
        {"second answers, only it copied", 200, gui::MsgResult::Yes, gui::MsgResult::No, u"198.51.100.2"_s,
         u"198.51.100.2:25566"_s},
        {"second answers, only the first copied", 200, gui::MsgResult::No, gui::MsgResult::Yes, u"198.51.100.2"_s,
         u"203.0.113.7:25566"_s},
        {"second fails", 502, gui::MsgResult::Yes, gui::MsgResult::Yes, u"203.0.113.7"_s, u"203.0.113.7:25566"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case has copied an address; without this reset it could pass for the result
        // of this one.
        gui::setClipboardText(u"untouched"_s);
        reply(kPublicAddressPath, "203.0.113.7");
        start();
        setPort(u"25565"_s);
        messages.clear();
        // The handler runs once for each question, and the second call happens inside the first,
        // during the waitFor below. The list already holds the current question, so a size above 1
        // marks the inner call, which answers at once.
        holdQuestionsOpen(messages, [&](const gui::MessageRequest&) {
            if (messages.size() > 1)
                return c.second;
            reply(kPublicAddressPath, "198.51.100.2", c.status);
            setPort(u"25566"_s);
            const int asked = services.requestCount(kPublicAddressPath);
            const int balloonsBefore = int(balloons().size());
            click((*form)[forms::kRefreshAddressButton]);
            // The lookup counts as finished only once its outcome is seen: a second question for
            // status 200, a new balloon for 502. It is EXPECT_TRUE because ASSERT_TRUE returns
            // without a value, which this lambda cannot do.
            EXPECT_TRUE(waitFor([&] {
                return services.requestCount(kPublicAddressPath) > asked && !Web()->addressLookup.isRunning()
                    && (messages.size() == 2 || int(balloons().size()) > balloonsBefore);
            }));
            return c.first;
        });
        lookUp();
        const bool secondAnswered = c.status == 200;
        // A failed refresh asks nothing, so its case never uses the second answer and ends with
        // one message.
        ASSERT_EQ(messages.size(), secondAnswered ? 2 : 1);
        EXPECT_EQ(messages.first().text, u"您的IP与端口是：\r\n[203.0.113.7:25565]\r\n\r\n是否复制IP与端口？"_s);
        if (secondAnswered)
            EXPECT_EQ(messages.last().text, u"您的IP与端口是：\r\n[198.51.100.2:25566]\r\n\r\n是否复制IP与端口？"_s);
        else
            EXPECT_EQ(balloons().last().text, u"无法获取IP地址,请稍后尝试"_s);
        EXPECT_TRUE(tileShowsAddress());
        EXPECT_EQ((*form)[forms::kAddressLabel]->text(), c.shown);
        EXPECT_EQ(gui::clipboardText(), c.copied);
        app::UnloadMainWindow();
        ReleaseGlobalObjects();
    }
}

} // namespace
