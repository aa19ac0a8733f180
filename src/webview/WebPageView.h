#pragma once

#include "web/PageFault.h"

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

// The web engine behind the resource page lives in a library of its own
// (launcher_webview), which the program loads the first time the page is
// shown: the program itself neither maps nor relocates the engine at start.
// This header is all the program knows of it: a widget with plain virtual
// operations, made by one factory function with C linkage, and callbacks for
// what the page does.

namespace webview {

// Why a page could not be shown.
struct LoadFailure {
    PageFault fault = PageFault::NoConnection;
    int httpStatus = 0;
    QUrl url;
};

struct PageCallbacks {
    // The page asked for a window of its own (a link with a target, a script
    // opening a window on a click). Answer true to show the page in this view.
    std::function<bool(const QUrl& url)> newWindow;
    // A web page could not be shown; the view shows what it got, if anything.
    std::function<void(const LoadFailure& failure)> failed;
};

// A view of one page in an off-the-record profile: nothing is kept on disk.
class WebPageView : public QWidget {
public:
    using QWidget::QWidget;

    virtual void load(const QUrl& url) = 0;
    // Shows a page of the program's own; it is no web page and never fails.
    virtual void showHtml(const QString& html) = 0;
    // Whether the page asked for last is one of the program's own (until a
    // web page begins to load).
    virtual bool showsOwnPage() const = 0;
    virtual QUrl url() const = 0;
    virtual QString title() const = 0;
    virtual bool isLoading() const = 0;
    // How long a web page may take to begin to show before the load is given
    // up as unanswered.
    virtual void setAnswerTimeout(int milliseconds) = 0;
};

using CreateWebPageViewFunction = WebPageView* (*)(QWidget* parent, const PageCallbacks& callbacks);
inline constexpr const char* kCreateWebPageViewSymbol = "CreateWebPageView";

} // namespace webview
