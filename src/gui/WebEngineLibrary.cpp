#include "gui/WebEngineLibrary.h"

#include "gui/SystemServices.h"
#include "platform/WebEngineEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace gui {

namespace {

constexpr const char* kLibraryName = "launcher_webview";

webview::CreateWebPageViewFunction Resolve(const QString& path, QString* error)
{
    QLibrary library(path);
    // The engine cannot be unloaded while the program runs.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    auto factory =
        reinterpret_cast<webview::CreateWebPageViewFunction>(library.resolve(webview::kCreateWebPageViewSymbol));
    if (!factory && error)
        *error = library.errorString();
    return factory;
}

} // namespace

webview::CreateWebPageViewFunction loadWebPageViewFactory(const QStringList& places, QString* error)
{
    QStringList reasons;
    for (const QString& path : places) {
        QString reason;
        if (auto factory = Resolve(path, &reason)) {
            PrepareWebEngineEnvironment();
            return factory;
        }
        reasons << reason;
    }
    if (error)
        *error = reasons.join(QLatin1Char('\n'));
    return nullptr;
}

QStringList webEngineLibraryCandidates()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString name = QString::fromLatin1(kLibraryName);
    return {program.filePath(name), program.filePath(QStringLiteral("../lib/") + name)};
}

webview::CreateWebPageViewFunction webPageViewFactory(QString* error)
{
    return systemServices().webPageViewFactory(error);
}

} // namespace gui
