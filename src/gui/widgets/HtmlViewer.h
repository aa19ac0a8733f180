#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;

namespace webview {
class WebPageView;
struct LoadFailure;
} // namespace webview

namespace gui {

// An HTML viewer: a web page view that loads its start page the first time it
// is shown, so the web engine starts only then. A page that asks for a window
// of its own is reported by newWindowRequested(); unless a handler refuses, the
// viewer shows that page itself. A page that cannot be shown (no connection,
// an HTTP error, no answer in time) gives way to a page of the program's own
// that says so. Where the engine's library cannot be loaded, the viewer says
// that instead, with the start page as a link to open elsewhere.
class HtmlViewer : public QWidget {
    Q_OBJECT
public:
    explicit HtmlViewer(QWidget* parent = nullptr);
    ~HtmlViewer() override;

    // The page shown first; a start page that is not a web address is not
    // loaded, and the viewer reports it as unreachable.
    void setStartPage(const QUrl& url) { startPage_ = url; }
    QUrl startPage() const { return startPage_; }
    // The heading of the message shown without the engine.
    void setCaption(const QString& caption) { caption_ = caption; }
    void setAnswerTimeout(int milliseconds);

    // Whether the engine was asked for (the viewer has been shown).
    bool engineRequested() const { return engineRequested_; }
    // The page on show, its title and whether it is still loading; empty and
    // false without the engine (as the two below).
    QUrl url() const;
    QString title() const;
    bool isLoading() const;
    // Whether it shows a page of its own that says why a page is not shown.
    bool showsOwnPage() const;
    // The message shown when the engine is missing, or nullptr.
    QLabel* fallbackMessage() const { return fallback_; }

Q_SIGNALS:
    // A page asks for a window of its own; set `*refuse` to open none here.
    void newWindowRequested(const QUrl& url, bool* refuse);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void startEngine();
    void showFallback();
    void showFailure(const webview::LoadFailure& failure);
    bool offerNewWindow(const QUrl& url);

    QUrl startPage_;
    QString caption_;
    int answerTimeoutMs_;
    bool engineRequested_ = false;
    webview::WebPageView* view_ = nullptr;
    QLabel* fallback_ = nullptr;
};

} // namespace gui
