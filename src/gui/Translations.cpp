#include "gui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

namespace gui {

namespace {
QTranslator* g_qtTranslator = nullptr;
} // namespace

bool installQtTranslations()
{
    if (g_qtTranslator)
        return true;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    // qt_zh_CN gathers the catalogues of all Qt modules; qtbase_zh_CN alone
    // holds every text the widgets show.
    if (!translator->load(u"qt_zh_CN"_s, folder) && !translator->load(u"qtbase_zh_CN"_s, folder)) {
        qWarning("Qt's Chinese translations were not found in %s", qPrintable(folder));
        return false;
    }
    if (!QCoreApplication::installTranslator(translator.get()))
        return false;
    g_qtTranslator = translator.release();
    return true;
}

namespace testing {
void removeQtTranslations()
{
    if (!g_qtTranslator)
        return;
    QCoreApplication::removeTranslator(g_qtTranslator);
    delete g_qtTranslator;
    g_qtTranslator = nullptr;
}
} // namespace testing

} // namespace gui
