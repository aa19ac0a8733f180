#include "gui/WebEngineLibrary.h"

#include "platform/WebEngineEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace gui {

namespace {

constexpr const char* kLibraryName = "launcher_webview";

QString g_libraryOverride;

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

webview::CreateWebPageViewFunction Load(const QStringList& candidates, QString* error)
{
    QStringList reasons;
    for (const QString& path : candidates) {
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

} // namespace

QStringList webEngineLibraryCandidates()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString name = QString::fromLatin1(kLibraryName);
    return {program.filePath(name), program.filePath(QStringLiteral("../lib/") + name)};
}

webview::CreateWebPageViewFunction webPageViewFactory(QString* error)
{
    if (!g_libraryOverride.isEmpty())
        return Load({g_libraryOverride}, error);
    static QString loadError;
    static const webview::CreateWebPageViewFunction factory = Load(webEngineLibraryCandidates(), &loadError);
    if (!factory && error)
        *error = loadError;
    return factory;
}

namespace testing {
void setWebEngineLibrary(const QString& path)
{
    g_libraryOverride = path;
}
} // namespace testing

} // namespace gui
