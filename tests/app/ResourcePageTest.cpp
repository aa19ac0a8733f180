// The resource page "资源广场" on the real web engine, through the real window
// against a resource site on the local server.
#include "app/Notices.h"

#include "support/ResourceSite.h"
#include "support/ScopedEnvironment.h"
#include "support/WebWindowFixture.h"

#include "gui/WebEngineLibrary.h"
#include "gui/widgets/TabControl.h"
#include "web/OfflinePage.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;
namespace site = resource_site;

namespace {

// Shows the resource page in the window's HtmlViewer and checks when the engine starts, where
// links go and what appears when loading fails. A test first prepares the server or the service
// base, then calls start(), and then choosePage(), since the first choice of this page is what
// starts the engine and the load. Results are read from the viewer's title, url and loading state,
// from the server's request counts, and from `opened`, which collects the addresses handed to the
// browser. Tests that go through several cases reset the global objects after each, so that every
// case starts with a new window.
constexpr int kResourcePage = 7;

class ResourcePageTest : public WebWindowFixture {
protected:
    void TearDown() override
    {
        // Done here and not at the end of the test that sets the path, because TearDown also runs
        // after a failed ASSERT.
        gui::testing::setWebEngineLibrary(QString());
        WebWindowFixture::TearDown();
    }

    gui::HtmlViewer* viewer() const { return (*form)[forms::kResourceViewer]; }

    // Chooses a page's tab, as the user does.
    void choosePage(int index)
    {
        gui::TabControl* tabs = (*form)[forms::kMainTabs];
        tabs->setCurrentIndex(index);
        Q_EMIT tabs->pageChosen(index);
    }

    QString startTitle() const { return QString::fromUtf8(site::kStartTitle); }
};

TEST_F(ResourcePageTest, TheEngineStartsOnlyWhenThePageIsFirstShown)
{
    site::Serve(services);
    start();
    // Each other page is visited, with 7 left out, and events are processed after each so that
    // queued work could still start the engine.
    for (int page : {1, 2, 3, 4, 5, 6, 8, 0}) {
        choosePage(page);
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(viewer()->engineRequested());
    EXPECT_TRUE(viewer()->url().isEmpty());
    // A request needs time to arrive, so a count of 0 read at once would prove little; the round
    // trip comes first.
    EXPECT_TRUE(roundTrip());
    EXPECT_EQ(services.requestCount("/"), 0);

    choosePage(kResourcePage);
    EXPECT_TRUE(viewer()->engineRequested());
    ASSERT_TRUE(site::WaitForTitle(viewer(), startTitle()));
    EXPECT_EQ(viewer()->url(), services.url("/"));
    EXPECT_EQ(services.requestCount("/"), 1);
    EXPECT_FALSE(viewer()->showsOwnPage());

    // Coming back shows the page as it was.
    choosePage(0);
    // The count stays at 1 after this second choice, so the page is neither loaded again nor
    // replaced.
    choosePage(kResourcePage);
    EXPECT_TRUE(roundTrip());
    EXPECT_EQ(services.requestCount("/"), 1);
    EXPECT_EQ(viewer()->title(), startTitle());
}

TEST_F(ResourcePageTest, APageThatAsksForANewWindowOpensInTheBrowser)
{
    site::Serve(services);
    start();
    choosePage(kResourcePage);
    ASSERT_TRUE(site::WaitForTitle(viewer(), startTitle()));

    struct Case {
        const char* what;
        QPoint at;
        QByteArray path;
    };
    const QList<Case> cases = {
        {"a link with target _blank", site::kBlankLink, "/plugin.html"},
        {"a script calling window.open on a click", site::kWindowButton, "/mod.html"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, or the address from the case before would end the wait before
        // this click had any effect.
        opened.clear();
        ASSERT_TRUE(site::ClickUntil(viewer(), c.at, [&] { return !opened.isEmpty(); })) << c.what;
        EXPECT_EQ(opened.first(), services.url(c.path)) << c.what;
        // The handler answered false: the viewer stays on its page and asks
        // for nothing.
        EXPECT_FALSE(viewer()->isLoading()) << c.what;
        EXPECT_EQ(viewer()->url(), services.url("/")) << c.what;
        EXPECT_TRUE(roundTrip());
        EXPECT_EQ(services.requestCount(c.path), 0) << c.what;
    }
    EXPECT_EQ(viewer()->title(), startTitle());
}

TEST_F(ResourcePageTest, TheHandlerOpensOnlyWebLinksAndAnswersFalse)
{
    start();
    for (const char* address : {"https://res.quillorn.example/plugins", "file:///etc/passwd", "javascript:alert(1)",
                                "http://res.quillorn.example/", "view-source:https://res.quillorn.example/"}) {
        // Starts as false, so a true afterwards can only have been set by the handler.
        bool refuse = false;
        Q_EMIT viewer()->newWindowRequested(QUrl(QString::fromUtf8(address)), &refuse);
        EXPECT_TRUE(refuse) << address;
    }
    // Two of the five addresses get through, in the order they were asked for. The view-source:
    // address is left out although an https address follows its prefix, as the scheme of the whole
    // address decides.
    EXPECT_EQ(opened,
              (QList<QUrl>{QUrl(u"https://res.quillorn.example/plugins"_s), QUrl(u"http://res.quillorn.example/"_s)}));
}

TEST_F(ResourcePageTest, WithoutAServerOrWithAnHttpErrorThePageSaysSoInChinese)
{
    struct Case {
        const char* what;
        bool serverRuns;
        int status;
        PageFault fault;
    };
    // The status 0 of the first case is never sent by a server; it only goes into
    // OfflinePageHtml().
    const QList<Case> cases = {
        {"no server at all", false, 0, PageFault::NoConnection},
        {"a 404", true, 404, PageFault::HttpError},
        {"a 500", true, 500, PageFault::HttpError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.serverRuns) {
            services.setReply("/", site::Html(site::Page("Not Found", "the engine's page is not shown"), c.status));
            serviceBase.pointAt(services.base());
        } else {
            refuseConnections();
        }
        start();
        choosePage(kResourcePage);
        ASSERT_TRUE(site::WaitForTitle(viewer(), OfflinePageTitle(c.fault))) << viewer()->title().toStdString();
        EXPECT_FALSE(viewer()->isLoading());
        EXPECT_TRUE(viewer()->showsOwnPage());
        // The program's own page, with the address to try again.
        EXPECT_EQ(viewer()->url().scheme(), u"data"_s);
        EXPECT_TRUE(OfflinePageHtml(c.fault, c.status, services.url("/")).contains(u"重新加载"_s));
        ResetGlobalObjectsForTest();
    }
}

TEST_F(ResourcePageTest, AServiceBaseThatMayNotBeFetchedFromLeavesThePageNothingToLoad)
{
    // Plain http only to a loopback address given as a number.
    site::Serve(services);
    // The port is that of the running server, which has a page ready at "/". The count of 0 below
    // therefore shows that the address was refused before any request, not that nobody answered.
    serviceBase.pointAt(u"http://localhost:%1"_s.arg(services.url("/").port()));
    start();
    choosePage(kResourcePage);
    ASSERT_TRUE(site::WaitForTitle(viewer(), OfflinePageTitle(PageFault::NoConnection)));
    EXPECT_TRUE(roundTrip());
    EXPECT_EQ(services.requestCount("/"), 0);
}

TEST_F(ResourcePageTest, ASlowPageDoesNotBlockTheWindow)
{
    struct Case {
        const char* what;
        LocalHttpServer::Shape shape;
        bool saysSo;
        QString titleAfterTheDeadline;
    };
    const QList<Case> cases = {
        // Nothing comes back: once the answer time is over the page says so.
        {"no answer", LocalHttpServer::Shape::Silent, true, OfflinePageTitle(PageFault::NoAnswer)},
        // Half a page comes back and then nothing: what came is kept.
        {"half a page", LocalHttpServer::Shape::Stalled, false, startTitle()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A server of its own for each case, so the request count starts at 0 and the wait for
        // exactly 1 holds in both.
        LocalHttpServer slow;
        ServiceBaseOverride::leaveServicesUnanswered(slow);
        slow.setReply("/", site::Html(site::StartPage(slow.base()), 200, c.shape));
        serviceBase.pointAt(slow.base());
        start();
        // Belongs between these two calls: start() makes the viewer, and choosing the page begins
        // the load that this time limits.
        viewer()->setAnswerTimeout(3000);
        choosePage(kResourcePage);
        ASSERT_TRUE(QTest::qWaitFor([&] { return slow.requestCount("/") == 1; }, 15000));

        // While the page loads, the window goes on: its timers tick and its
        // pages can be chosen.
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(20);
        // Ten ticks of 20 ms take at least 200 ms, and the limit of 2000 ms stays below the answer
        // time of 3000 ms, so the page should still be loading at the next check.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 10; }, 2000));
        EXPECT_TRUE(viewer()->isLoading());
        choosePage(0);
        EXPECT_TRUE(form->window()->isVisible());
        choosePage(kResourcePage);

        ASSERT_TRUE(QTest::qWaitFor([&] { return !viewer()->isLoading(); }, 15000));
        EXPECT_EQ(viewer()->showsOwnPage(), c.saysSo);
        EXPECT_TRUE(site::WaitForTitle(viewer(), c.titleAfterTheDeadline)) << viewer()->title().toStdString();
        // Comes before the end of the loop body, so the window is gone before the server it was
        // loading from is destroyed.
        ResetGlobalObjectsForTest();
    }
}

TEST_F(ResourcePageTest, WithoutTheEngineLibraryThePageSaysSoAndLinksTheSite)
{
    // Set before the page is chosen, since the engine is not asked for until then.
    gui::testing::setWebEngineLibrary(QDir(programDir.path()).filePath(u"launcher_webview"_s));
    start();
    choosePage(kResourcePage);
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer()->fallbackMessage() != nullptr; }, 5000));
    QLabel* message = viewer()->fallbackMessage();
    EXPECT_TRUE(message->text().contains(u"网页组件未能加载"_s)) << message->text().toStdString();
    EXPECT_TRUE(message->isVisible());
    EXPECT_TRUE(viewer()->url().isEmpty());

    Q_EMIT message->linkActivated(services.url("/").toString());
    EXPECT_EQ(opened, QList<QUrl>{services.url("/")});
}

// Page 7 on a real X server with the real mouse (CTest's test
// "RealMouse.UnderXvfb", where it is the first to start the engine, which draws
// with OpenGL there); with LAUNCHER_SHOTS_DIR set the window is saved there as
// resource-page.png. The engine leaves nothing in the user's folders.
TEST_F(ResourcePageTest, RealMouseOpensANewWindowLinkUnderXvfb)
{
    const QString xdotool = QStandardPaths::findExecutable(u"xdotool"_s);
    if (QGuiApplication::platformName() != u"xcb"_s || xdotool.isEmpty()) {
        // Without an X server or xdotool the test is normally skipped. With LAUNCHER_REAL_MOUSE
        // set it fails instead, so a run meant to use the mouse cannot pass by skipping.
        ASSERT_FALSE(qEnvironmentVariableIsSet("LAUNCHER_REAL_MOUSE")) << "no xcb platform or no xdotool";
        GTEST_SKIP() << "needs an X server (xcb platform) and xdotool";
    }
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Declared after the temporary folder, so it is destroyed before that folder is removed. With
    // the XDG variables unset, their folders fall back to places below HOME, where the check at
    // the end finds whatever was written.
    ScopedEnvironment environment;
    environment.set("HOME", home.path().toUtf8());
    for (const char* folder : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        environment.unset(folder);
    site::Serve(services);
    start();
    QWidget* window = form->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    choosePage(kResourcePage);
    ASSERT_TRUE(site::WaitForTitle(viewer(), startTitle()));

    // xdotool moves the pointer in screen coordinates, while kBlankLink is a point within the
    // viewer.
    const QPoint at = viewer()->mapToGlobal(site::kBlankLink);
    // A click may have no effect yet, so up to ten are made, each given a second to open the link.
    // A late answer can lead to more than one entry in `opened`, so only the first is compared.
    for (int attempt = 0; attempt < 10 && opened.isEmpty(); ++attempt) {
        QProcess click;
        click.start(
            xdotool,
            {u"mousemove"_s, u"--sync"_s, QString::number(at.x()), QString::number(at.y()), u"click"_s, u"1"_s});
        ASSERT_TRUE(click.waitForFinished(10000));
        ASSERT_EQ(click.exitCode(), 0) << click.readAllStandardError().constData();
        if (QTest::qWaitFor([&] { return !opened.isEmpty(); }, 1000))
            break;
    }
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened.first(), services.url("/plugin.html"));
    EXPECT_EQ(viewer()->url(), services.url("/"));
    // Hidden entries have to be listed too, because the usual fallback folders, such as .cache and
    // .config, begin with a dot.
    EXPECT_TRUE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
        << QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(u' ').toStdString();

    if (const QByteArray dir = qgetenv("LAUNCHER_SHOTS_DIR"); !dir.isEmpty()) {
        // save() does not create missing folders, so the folder is made first.
        QDir().mkpath(QString::fromLocal8Bit(dir));
        const QPixmap shot = window->screen()->grabWindow(window->winId());
        EXPECT_TRUE(shot.save(QDir(QString::fromLocal8Bit(dir)).filePath(u"resource-page.png"_s)));
    }
}

} // namespace
