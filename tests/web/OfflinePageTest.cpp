/*
 * Builds the page shown when the resource site can't be loaded and searches its HTML for the
 * expected title, explanation and reload link. The second test feeds in awkward addresses, which
 * must not break out of the link or become one.
 */
#include "web/OfflinePage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(OfflinePageTest, EachFaultIsToldInChinese)
{
    struct Case {
        PageFault fault;
        int status;
        QString title;
        QString explanation;
    };
    // Only the HTTP fault uses the status, and only in its explanation: 404 and 503 share one
    // title.
    const QList<Case> cases = {
        {PageFault::NoConnection, 0, u"无法连接到资源广场"_s, u"请检查网络连接后重试。"_s},
        {PageFault::HttpError, 404, u"资源广场暂时无法打开"_s, u"服务器返回了错误 404，请稍后重试。"_s},
        {PageFault::HttpError, 503, u"资源广场暂时无法打开"_s, u"服务器返回了错误 503，请稍后重试。"_s},
        {PageFault::NoAnswer, 0, u"资源广场没有响应"_s, u"连接超时，请检查网络连接后重试。"_s},
    };
    for (const Case& c : cases) {
        const QString html = OfflinePageHtml(c.fault, c.status, QUrl(u"https://res.quillorn.example/"_s));
        EXPECT_EQ(OfflinePageTitle(c.fault), c.title);
        EXPECT_TRUE(html.contains(u"<title>"_s + c.title + u"</title>"_s)) << html.toStdString();
        EXPECT_TRUE(html.contains(u"<p>"_s + c.explanation + u"</p>"_s)) << html.toStdString();
        EXPECT_TRUE(html.contains(u"<a href=\"https://res.quillorn.example/\">重新加载</a>"_s)) << html.toStdString();
    }
}

TEST(OfflinePageTest, TheLinkBackIsAWebAddressAndCannotLeaveItsAttribute)
{
    const QString quoted = OfflinePageHtml(PageFault::NoConnection, 0, QUrl(u"http://127.0.0.1:8080/a\"b<c>"_s));
    // The quote and the angle brackets are percent-encoded, so the quote in the address can't end
    // the href value early.
    EXPECT_TRUE(quoted.contains(u"href=\"http://127.0.0.1:8080/a%22b%3Cc%3E\""_s)) << quoted.toStdString();
    for (const char* address : {"javascript:alert(1)", "file:///etc/passwd", ""}) {
        const QString html = OfflinePageHtml(PageFault::NoConnection, 0, QUrl(QString::fromUtf8(address)));
        // For an address that is no web link, the link is left out entirely while the explanation
        // still appears.
        EXPECT_FALSE(html.contains(u"<a "_s)) << address;
        EXPECT_TRUE(html.contains(u"请检查网络连接后重试。"_s)) << address;
    }
}

} // namespace
