/*
 * Follows the notice feed from fetch to its signals, with a local server in place of the notice
 * service. A fetch that returns true ends later, through the event loop, in either the fetched or
 * the failed signal. A good reply is kept and stops further requests, whereas a failure leaves the
 * feed empty and open to another try.
 */
#include "web/NoticeFeed.h"

#include "web/support/WebServiceFixture.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using Shape = LocalHttpServer::Shape;

namespace {

const QByteArray kPath = "/service-software/minecraft/qxrp/textlist.json";

QByteArray Notices()
{
    // Two of the four entries are current: 4102444800 is the start of the year 2100 in UTC, given
    // once as a number and once as a string. The third expired in 2001, and the last has no expiry
    // and so doesn't count.
    return R"({"textlist":[
        {"text":"current","url":"https://www.quillorn.example/c","exptime":4102444800},
        {"text":"as text","url":"https://www.quillorn.example/t","exptime":"4102444800"},
        {"text":"expired","url":"https://www.quillorn.example/e","exptime":1000000000},
        {"text":"no expiry","url":"https://www.quillorn.example/n"}]})";
}

class NoticeFeedTest : public WebServiceFixture {
protected:
    // Declared before the spies, which connect to its signals when they are constructed; members
    // are built in the order of declaration.
    NoticeFeed feed{client};
    QSignalSpy fetched{&feed, &NoticeFeed::fetched};
    QSignalSpy failed{&feed, &NoticeFeed::fetchFailed};
};

} // namespace

TEST_F(NoticeFeedTest, TheListIsRequestedOnceAndKept)
{
    server.setReply(kPath, {200, Notices()});
    EXPECT_TRUE(feed.fetch());
    EXPECT_FALSE(feed.fetch());  // in flight
    ASSERT_TRUE(waitForSignal(fetched));
    EXPECT_TRUE(feed.hasReply());
    ASSERT_EQ(feed.notices().size(), 2);
    EXPECT_EQ(feed.notices()[0].text, u"current"_s);
    EXPECT_EQ(feed.notices()[1].text, u"as text"_s);

    EXPECT_FALSE(feed.fetch());  // kept
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requestCount(kPath), 1);
    EXPECT_EQ(fetched.size(), 1);
    EXPECT_EQ(failed.size(), 0);
}

TEST_F(NoticeFeedTest, ACompressedReplyIsRead)
{
    server.setReply(kPath, {200, Notices(), Shape::Deflated});
    ASSERT_TRUE(feed.fetch());
    ASSERT_TRUE(waitForSignal(fetched));
    EXPECT_EQ(feed.notices().size(), 2);
}

TEST_F(NoticeFeedTest, AFailedRequestIsAskedAgainNextTime)
{
    struct Case {
        const char* name;
        LocalHttpServer::Reply reply;
    };
    // The 404 and 500 replies carry a perfectly good list, so it is the status that makes them
    // fail; the last two have status 200 and fail on their content.
    const Case cases[] = {
        {"not found", {404, Notices()}},
        {"server error", {500, Notices()}},
        {"truncated", {200, Notices(), Shape::Truncated}},
        {"not JSON", {200, "<html><body>maintenance</body></html>", Shape::Normal, "text/html"}},
        {"empty", {200, ""}},
    };
    int requests = 0;
    for (const Case& c : cases) {
        server.setReply(kPath, c.reply);
        // Drops the signal of the case before, which could otherwise pass for this one.
        failed.clear();
        ASSERT_TRUE(feed.fetch()) << c.name;
        ASSERT_TRUE(waitForSignal(failed)) << c.name;
        // The server's count runs on through the loop, so each fetch must add exactly one request:
        // neither a repeat by itself nor an answer without asking.
        EXPECT_EQ(server.requestCount(kPath), ++requests) << c.name;
        EXPECT_FALSE(feed.hasReply()) << c.name;
        EXPECT_TRUE(feed.notices().isEmpty()) << c.name;
    }
    EXPECT_EQ(fetched.size(), 0);

    server.setReply(kPath, {200, Notices()});
    ASSERT_TRUE(feed.fetch());
    ASSERT_TRUE(waitForSignal(fetched));
    EXPECT_EQ(feed.notices().size(), 2);
}

TEST_F(NoticeFeedTest, AServerThatNeverAnswersEndsInTheTimeOut)
{
    // The feed works through this client, so the shorter limit applies to its request too.
    client.setTimeout(300);
    server.setReply(kPath, {200, {}, Shape::Silent});
    ASSERT_TRUE(feed.fetch());
    // The call returned while the request is still open; the end comes through the event loop.
    EXPECT_TRUE(client.isBusy(RequestKind::Notices));
    EXPECT_EQ(failed.size(), 0);
    ASSERT_TRUE(waitForSignal(failed));
    EXPECT_FALSE(feed.hasReply());
}
