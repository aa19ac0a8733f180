/*
 * Drives the HTTP client against a local server whose replies each test sets beforehand. Results
 * arrive through callbacks from the event loop, so the tests start a request, wait until its
 * result has landed and then compare it. Requests are tracked by kind: one kind has at most one
 * open request, while different kinds run side by side. The later tests cover the ends without a
 * normal reply: time-out, refused address and abort.
 */
#include "web/support/WebServiceFixture.h"

#include <memory>

using namespace Qt::StringLiterals;
using Shape = LocalHttpServer::Shape;

namespace {

class HttpClientTest : public WebServiceFixture {
protected:
    // Starts a GET and hands back where its result will land.
    std::shared_ptr<std::optional<HttpResult>> start(RequestKind kind, const QByteArray& path)
    {
        // Shared between the caller and the callback, because the result lands after this method
        // has returned; the lambda's copy keeps the slot alive even if the caller drops its own.
        auto result = std::make_shared<std::optional<HttpResult>>();
        const bool started =
            client.get(kind, server.url(path), nullptr, [result](const HttpResult& r) { *result = r; });
        // A null pointer means the client refused to start, while an empty optional means the
        // request is still open.
        return started ? result : nullptr;
    }

    std::optional<HttpResult> fetch(RequestKind kind, const QByteArray& path)
    {
        const auto result = start(kind, path);
        if (!result)
            return std::nullopt;
        // The outcome of the wait is not looked at here: if the deadline passes, the optional
        // comes back empty and the caller's has_value check fails.
        waitFor([&] { return result->has_value(); });
        return *result;
    }
};

} // namespace

TEST_F(HttpClientTest, RepliesAndFaults)
{
    const QByteArray json = R"({"a":1})";
    struct Case {
        QByteArray path;
        LocalHttpServer::Reply reply;
        bool ok;
        int status;
    };
    // Status 200 alone is no success: the truncated reply keeps its status but is not ok. A
    // compressed body must come back unpacked, equal to the plain JSON.
    const Case cases[] = {
        {"/plain", {200, json}, true, 200},
        {"/no-length", {200, json, Shape::NoLength}, true, 200},
        {"/deflated", {200, json, Shape::Deflated}, true, 200},
        {"/missing", {404, "not here"}, false, 404},
        {"/broken", {500, json}, false, 500},
        {"/truncated", {200, json + QByteArray(4000, ' '), Shape::Truncated}, false, 200},
    };
    for (const Case& c : cases) {
        server.setReply(c.path, c.reply);
        const std::optional<HttpResult> result = fetch(RequestKind::Notices, c.path);
        ASSERT_TRUE(result.has_value()) << c.path.constData();
        EXPECT_EQ(result->ok(), c.ok) << c.path.constData();
        EXPECT_EQ(result->status, c.status) << c.path.constData();
        // A failed request hands over no body, even when the server sent one, as the 500 case does
        // with valid JSON.
        EXPECT_EQ(result->body, c.ok ? json : QByteArray()) << c.path.constData();
        EXPECT_FALSE(result->timedOut) << c.path.constData();
    }
}

TEST_F(HttpClientTest, OneRequestOfAKindAtATimeAndATimeOut)
{
    client.setTimeout(300);
    server.setReply("/silent", {200, {}, Shape::Silent});
    server.setReply("/ok", {200, "{}"});

    const auto silent = start(RequestKind::Notices, "/silent");
    ASSERT_TRUE(silent);
    EXPECT_TRUE(client.isBusy(RequestKind::Notices));
    // Refused because the silent request still holds this kind. The count of 1 for "/ok" below
    // belongs to the Version fetch and shows that this attempt never reached the server.
    EXPECT_FALSE(start(RequestKind::Notices, "/ok"));

    // Another kind is not held up.
    const std::optional<HttpResult> other = fetch(RequestKind::Version, "/ok");
    ASSERT_TRUE(other.has_value());
    EXPECT_TRUE(other->ok());

    ASSERT_TRUE(waitFor([&] { return silent->has_value(); }));
    EXPECT_TRUE((*silent)->timedOut);
    EXPECT_FALSE((*silent)->ok());
    EXPECT_TRUE((*silent)->body.isEmpty());
    EXPECT_FALSE(client.isBusy(RequestKind::Notices));
    EXPECT_EQ(server.requestCount("/silent"), 1);
    EXPECT_EQ(server.requestCount("/ok"), 1);

    // The time-out has freed the kind, so the same kind can be requested again.
    const std::optional<HttpResult> again = fetch(RequestKind::Notices, "/ok");
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(again->ok());
}

TEST_F(HttpClientTest, UntrustedAddressesAreNeverRequested)
{
    int calls = 0;
    const auto count = [&calls](const HttpResult&) { ++calls; };
    EXPECT_FALSE(client.get(RequestKind::Notices, QUrl(u"http://192.0.2.1/x"_s), nullptr, count));
    EXPECT_FALSE(client.get(RequestKind::Notices, QUrl(u"file:///etc/passwd"_s), nullptr, count));
    EXPECT_EQ(client.openStream(RequestKind::Download, QUrl(u"http://192.0.2.1/x"_s)), nullptr);
    EXPECT_FALSE(client.isBusy(RequestKind::Notices));
    EXPECT_FALSE(client.isBusy(RequestKind::Download));
    // Gives a callback that was merely queued the chance to run before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, AnAbortedRequestCallsNothing)
{
    server.setReply("/silent", {200, {}, Shape::Silent});
    int calls = 0;
    ASSERT_TRUE(client.get(RequestKind::Notices, server.url("/silent"), nullptr, [&](const HttpResult&) { ++calls; }));
    // Waits until the server has seen the request, so that the abort hits one that is really open.
    ASSERT_TRUE(waitFor([&] { return server.requestCount("/silent") == 1; }));
    client.abort(RequestKind::Notices);
    EXPECT_FALSE(client.isBusy(RequestKind::Notices));
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
}
