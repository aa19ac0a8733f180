/*
 * Runs the public address lookup against a local server and watches its two signals. A start that
 * returns true ends in one of them: found, with the address as text, or failed. While a lookup is
 * open, a further start is refused and sends nothing.
 */
#include "web/PublicAddressLookup.h"

#include "web/support/WebServiceFixture.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using Shape = LocalHttpServer::Shape;

namespace {

const QByteArray kPath = "/core/useragent/?mode=ip";

class PublicAddressLookupTest : public WebServiceFixture {
protected:
    PublicAddressLookup lookup{client};
    QSignalSpy found{&lookup, &PublicAddressLookup::found};
    QSignalSpy failed{&lookup, &PublicAddressLookup::failed};
};

} // namespace

TEST_F(PublicAddressLookupTest, RepliesFromTheService)
{
    struct Case {
        const char* name;
        LocalHttpServer::Reply reply;
        QString address;  // empty: the lookup fails
    };
    const Case cases[] = {
        {"IPv4", {200, "203.0.113.7", Shape::Normal, "text/plain"}, u"203.0.113.7"_s},
        {"IPv4 and a line break", {200, "203.0.113.7\r\n", Shape::NoLength, "text/plain"}, u"203.0.113.7"_s},
        {"IPv6", {200, "2001:db8::7\n", Shape::Normal, "text/plain"}, u"2001:db8::7"_s},
        {"HTML error page", {200, "<html><body>Bad Gateway</body></html>", Shape::Normal, "text/html"}, {}},
        {"empty body", {200, "", Shape::Normal, "text/plain"}, {}},
        {"not found", {404, "203.0.113.7", Shape::Normal, "text/plain"}, {}},
    };
    for (const Case& c : cases) {
        server.setReply(kPath, c.reply);
        found.clear();
        failed.clear();
        ASSERT_TRUE(lookup.start()) << c.name;
        // Waits for either signal, so a case that ends the wrong way fails at the checks below
        // instead of running into the deadline.
        ASSERT_TRUE(waitFor([&] { return found.size() + failed.size() == 1; })) << c.name;
        if (c.address.isEmpty()) {
            EXPECT_EQ(failed.size(), 1) << c.name;
        } else {
            ASSERT_EQ(found.size(), 1) << c.name;
            EXPECT_EQ(found.at(0).at(0).toString(), c.address) << c.name;
        }
    }
}

TEST_F(PublicAddressLookupTest, AClickWhileALookupRunsStartsNoSecond)
{
    client.setTimeout(300);
    // A server that stays silent keeps the lookup open, so the second start surely meets a running
    // one; the time-out then ends it.
    server.setReply(kPath, {200, {}, Shape::Silent});
    ASSERT_TRUE(lookup.start());
    EXPECT_TRUE(lookup.isRunning());
    EXPECT_FALSE(lookup.start());
    ASSERT_TRUE(waitForSignal(failed));
    // One failure and one request in total: the refused start left no trace.
    EXPECT_EQ(failed.size(), 1);
    EXPECT_FALSE(lookup.isRunning());
    EXPECT_EQ(server.requestCount(kPath), 1);
}
