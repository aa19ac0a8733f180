#include "gui/widgets/HtmlViewer.h"

#include "gui/WebEngineLibrary.h"
#include "web/AddressRules.h"
#include "web/HttpClient.h"
#include "web/OfflinePage.h"
#include "webview/WebPageView.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace gui {

HtmlViewer::HtmlViewer(QWidget* parent)
    : QWidget(parent),
      // As long as the program's other web requests wait.
      answerTimeoutMs_(HttpClient::kDefaultTimeoutMs)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

HtmlViewer::~HtmlViewer() = default;

void HtmlViewer::setAnswerTimeout(int milliseconds)
{
    answerTimeoutMs_ = milliseconds;
    if (view_)
        view_->setAnswerTimeout(milliseconds);
}

QUrl HtmlViewer::url() const
{
    return view_ ? view_->url() : QUrl();
}

QString HtmlViewer::title() const
{
    return view_ ? view_->title() : QString();
}

bool HtmlViewer::isLoading() const
{
    return view_ && view_->isLoading();
}

bool HtmlViewer::showsOwnPage() const
{
    return view_ && view_->showsOwnPage();
}

void HtmlViewer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (engineRequested_)
        return;
    engineRequested_ = true;
    // Once the page has been drawn: starting the engine takes a moment.
    QTimer::singleShot(0, this, [this] { startEngine(); });
}

void HtmlViewer::startEngine()
{
    QString error;
    const webview::CreateWebPageViewFunction create = webPageViewFactory(&error);
    if (!create) {
        qWarning("The web engine could not be loaded: %s", qPrintable(error));
        showFallback();
        return;
    }
    webview::PageCallbacks callbacks;
    callbacks.newWindow = [this](const QUrl& url) { return offerNewWindow(url); };
    callbacks.failed = [this](const webview::LoadFailure& failure) { showFailure(failure); };
    view_ = create(this, callbacks);
    view_->setAnswerTimeout(answerTimeoutMs_);
    layout()->addWidget(view_);
    view_->show();
    if (IsWebLink(startPage_.toString()))
        view_->load(startPage_);
    else
        showFailure({PageFault::NoConnection, 0, startPage_});
}

void HtmlViewer::showFallback()
{
    const QString address = startPage_.toString(QUrl::FullyEncoded).toHtmlEscaped();
    fallback_ = new QLabel(this);
    fallback_->setWordWrap(true);
    fallback_->setAlignment(Qt::AlignCenter);
    fallback_->setTextFormat(Qt::RichText);
    fallback_->setText(u"<p><b>"_s + caption_.toHtmlEscaped()
                       + u"</b></p><p>网页组件未能加载，请在浏览器中打开：</p><p><a href=\""_s + address + u"\">"_s
                       + address + u"</a></p>"_s);
    connect(fallback_, &QLabel::linkActivated, this, [this](const QString& link) { offerNewWindow(QUrl(link)); });
    layout()->addWidget(fallback_);
    fallback_->show();
}

void HtmlViewer::showFailure(const webview::LoadFailure& failure)
{
    view_->showHtml(OfflinePageHtml(failure.fault, failure.httpStatus, failure.url));
}

bool HtmlViewer::offerNewWindow(const QUrl& url)
{
    bool refuse = false;
    Q_EMIT newWindowRequested(url, &refuse);
    return !refuse;
}

} // namespace gui
