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
// The factory of page views, from the library the system services in use
// find; nullptr when the library cannot be loaded, with the reason in `error`.
webview::CreateWebPageViewFunction webPageViewFactory(QString* error = nullptr);
// Loads the library from the first of `places` that holds it. The engine's
// environment is set up before the first view is made.
webview::CreateWebPageViewFunction loadWebPageViewFactory(const QStringList& places, QString* error);

namespace testing {
// Has the system's stand-in in use (gui/SystemStandIn.h) look for the library
// at `path` alone; empty restores the usual places.
void setWebEngineLibrary(const QString& path);
} // namespace testing

} // namespace gui
