// The HTML viewer on its own, on the real web engine: what it does when no
// handler answers for a new window, and with a start page that is no web
// address.
#include "gui/widgets/HtmlViewer.h"

#include "support/ResourceSite.h"
#include "web/OfflinePage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace site = resource_site;

namespace {

class HtmlViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isListening());
        site::Serve(server);
        viewer.resize(826, 383);
    }

    LocalHttpServer server;
    gui::HtmlViewer viewer;
};

TEST_F(HtmlViewerTest, WhenNoHandlerRefusesTheViewerOpensTheNewWindowsPageItself)
{
    viewer.setStartPage(server.url("/"));
    QList<QUrl> asked;
    QObject::connect(&viewer, &gui::HtmlViewer::newWindowRequested, [&](const QUrl& url, bool*) { asked << url; });
    viewer.show();
    ASSERT_TRUE(site::WaitForTitle(&viewer, QString::fromUtf8(site::kStartTitle)));

    ASSERT_TRUE(site::ClickUntil(&viewer, site::kBlankLink, [&] { return !asked.isEmpty(); }));
    EXPECT_EQ(asked, QList<QUrl>{server.url("/plugin.html")});
    ASSERT_TRUE(site::WaitForTitle(&viewer, QString::fromUtf8(site::kPluginTitle)));
    EXPECT_EQ(viewer.url(), server.url("/plugin.html"));
    EXPECT_EQ(server.requestCount("/plugin.html"), 1);
}

TEST_F(HtmlViewerTest, AStartPageThatIsNoWebAddressIsNeverLoaded)
{
    for (const char* start : {"", "file:///etc/passwd", "javascript:alert(1)"}) {
        SCOPED_TRACE(start);
        gui::HtmlViewer v;
        v.setStartPage(QUrl(QString::fromUtf8(start)));
        v.show();
        ASSERT_TRUE(site::WaitForTitle(&v, OfflinePageTitle(PageFault::NoConnection)));
        EXPECT_EQ(v.url().scheme(), u"data"_s);
    }
}

} // namespace
