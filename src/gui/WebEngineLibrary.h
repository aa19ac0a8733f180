#pragma once

#include "webview/WebPageView.h"

#include <QString>
#include <QStringList>

namespace gui {

// The library that holds the web engine (launcher_webview), loaded once, the
// first time a page view is asked for. It is looked for beside the program and
// in lib/ beside the program's folder, as the build and an install lay it out.

// The places it is looked for, in order.
QStringList webEngineLibraryCandidates();
// The factory of page views; nullptr when the library cannot be loaded, with
// the reason in `error`. The engine's environment is set up before the first
// view is made.
webview::CreateWebPageViewFunction webPageViewFactory(QString* error = nullptr);

namespace testing {
// Looks for the library at `path` alone; empty restores the usual places.
void setWebEngineLibrary(const QString& path);
} // namespace testing

} // namespace gui
