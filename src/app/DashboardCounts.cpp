#include "app/DashboardCounts.h"

#include "app/Launcher.h"
#include "app/ModManager.h"
#include "app/PluginManager.h"
#include "app/PlayerTile.h"
#include "core/TextEncoding.h"
#include "gui/Fonts.h"
#include "forms/MainWindowUnits.h"
#include "gui/Form.h"
#include "gui/ShownText.h"
#include "gui/widgets/ListView.h"
#include "app/Notices.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

QString pair(int left, int right)
{
    return QString::number(left) + u"/"_s + QString::number(right);
}

QString enabledDisabled(const ServerFileCount& count)
{
    return pair(count.files - count.disabled, count.disabled);
}

} // namespace

QString PlayersTileText(int players, const QString& limit)
{
    return QString::number(players) + u"/"_s + limit;
}

QString PluginsModsTileText(const ServerFileCount& plugins, const ServerFileCount& mods)
{
    return enabledDisabled(plugins) + u" | "_s + enabledDisabled(mods);
}

int PluginsModsFontSize(const QString& caption)
{
    return WideToText(caption, kCodePageSystem).size() < 14 ? 12 : 10;
}

void RefreshDashboardCounts()
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    RefreshModList(true);
    ListPlugins(true);
    const ServerFileCount mods{(*f)[forms::kModList]->rowCount(), DisabledModCount()};
    const ServerFileCount plugins{(*f)[forms::kPluginList]->rowCount(), DisabledPluginCount()};
    FetchNoticeList();

    RefreshPlayerTile();

    QLabel* modules = (*f)[forms::kModulesTileLabel];
    const QString caption = PluginsModsTileText(plugins, mods);
    gui::showFittedText(modules, caption);
    const gui::FontDef size{"", PluginsModsFontSize(caption), modules->font().bold()};
    modules->setFont(gui::makeFont(size, modules->font()));
}
