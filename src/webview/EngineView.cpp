#include "webview/EngineView.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace webview {

namespace {

constexpr int kDefaultAnswerTimeoutMs = 15000;
// What the engine reports for a load that was stopped or replaced by another.
constexpr int kAborted = -3;

bool IsWebPage(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// The engine's own menu texts in Chinese, as the rest of the program.
void InstallEngineTranslations()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtwebengine_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

void FilterEngineCategories(QLoggingCategory* category)
{
    if (g_previousFilter)
        g_previousFilter(category);
    // At its start the engine describes the OpenGL context it shares with the
    // program, reading it without looking whether there is one; there is
    // none (the engine draws in software), so that report must stay off.
    if (qstrcmp(category->categoryName(), "qt.webenginecontext") == 0)
        category->setEnabled(QtInfoMsg, false);
}

// Before the engine's first page.
void PrepareEngine()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    // The view draws the engine's pages with OpenGL, whose compiled shaders Qt
    // would keep in the user's cache folder: nothing of the page's is kept.
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    g_previousFilter = QLoggingCategory::installFilter(FilterEngineCategories);
    InstallEngineTranslations();
}

} // namespace

EngineView::EngineView(QWidget* parent, const PageCallbacks& callbacks)
    : WebPageView(parent),
      callbacks_(callbacks),
      // A profile without a storage name keeps everything in memory.
      profile_(new QWebEngineProfile(this)),
      view_(new QWebEngineView(this)),
      page_(new QWebEnginePage(profile_, view_))
{
    QWebEngineSettings* settings = page_->settings();
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // Scripts open windows only on a click; a window of their own otherwise
    // would be a browser window the user never asked for.
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    view_->setPage(page_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusProxy(view_);

    deadline_.setSingleShot(true);
    deadline_.setInterval(kDefaultAnswerTimeoutMs);
    connect(&deadline_, &QTimer::timeout, this, [this] { onDeadline(); });
    connect(page_, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& i) { onLoading(i); });
    connect(page_, &QWebEnginePage::urlChanged, this, [this](const QUrl& u) { onUrlChanged(u); });
    connect(page_, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
        const QUrl url = request.requestedUrl();
        if (callbacks_.newWindow && callbacks_.newWindow(url))
            page_->load(url);
    });
}

EngineView::~EngineView()
{
    // The page goes with its view, before the profile it uses.
    delete view_;
}

void EngineView::load(const QUrl& url)
{
    page_->load(url);
}

void EngineView::showHtml(const QString& html)
{
    ownPage_ = true;
    page_->setHtml(html);
}

QUrl EngineView::url() const
{
    return page_->url();
}

QString EngineView::title() const
{
    return page_->title();
}

void EngineView::onLoading(const QWebEngineLoadingInfo& info)
{
    // The program's own pages are shown from memory.
    if (!IsWebPage(info.url()))
        return;
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        loading_ = true;
        ownPage_ = false;
        shownSomething_ = false;
        timedOut_ = false;
        deadline_.start();
        return;
    case QWebEngineLoadingInfo::LoadSucceededStatus: break;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        if (timedOut_ && !shownSomething_)
            fail(PageFault::NoAnswer, 0, info.url());
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        if (info.errorCode() == kAborted)
            break;
        if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain)
            fail(PageFault::HttpError, info.errorCode(), info.url());
        else
            fail(PageFault::NoConnection, 0, info.url());
        break;
    }
    loading_ = false;
    deadline_.stop();
}

void EngineView::onUrlChanged(const QUrl& url)
{
    // The address changes once the new page (or the one it was sent on to)
    // has come in.
    if (loading_ && IsWebPage(url))
        shownSomething_ = true;
}

void EngineView::onDeadline()
{
    if (!loading_)
        return;
    timedOut_ = true;
    page_->triggerAction(QWebEnginePage::Stop);
}

void EngineView::fail(PageFault fault, int httpStatus, const QUrl& url)
{
    if (callbacks_.failed)
        callbacks_.failed({fault, httpStatus, url});
}

} // namespace webview

extern "C" Q_DECL_EXPORT webview::WebPageView* CreateWebPageView(QWidget* parent,
                                                                 const webview::PageCallbacks& callbacks)
{
    webview::PrepareEngine();
    return new webview::EngineView(parent, callbacks);
}
