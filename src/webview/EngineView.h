#pragma once

#include "webview/WebPageView.h"

#include <QTimer>

class QWebEngineLoadingInfo;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

namespace webview {

// The page view on Qt WebEngine. Its profile is off the record; pages may open
// windows only on a click, and a window asked for goes to the owner. A web
// page that fails is reported, never shown as the engine's own error page; a
// load that has shown nothing of its page when the answer time runs out is
// stopped and reported as unanswered.
class EngineView final : public WebPageView {
public:
    EngineView(QWidget* parent, const PageCallbacks& callbacks);
    ~EngineView() override;

    void load(const QUrl& url) override;
    void showHtml(const QString& html) override;
    QUrl url() const override;
    QString title() const override;
    bool isLoading() const override { return loading_; }
    bool showsOwnPage() const override { return ownPage_; }
    void setAnswerTimeout(int milliseconds) override { deadline_.setInterval(milliseconds); }

private:
    void onLoading(const QWebEngineLoadingInfo& info);
    void onUrlChanged(const QUrl& url);
    void onDeadline();
    void fail(PageFault fault, int httpStatus, const QUrl& url);

    PageCallbacks callbacks_;
    QWebEngineProfile* profile_;
    QWebEngineView* view_;
    QWebEnginePage* page_;
    QTimer deadline_;
    bool loading_ = false;
    // The page being loaded has replaced the one shown before it.
    bool shownSomething_ = false;
    bool timedOut_ = false;
    bool ownPage_ = false;
};

} // namespace webview
