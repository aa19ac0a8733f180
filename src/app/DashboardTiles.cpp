/*
 * Keeps two dashboard captions in step with the player roster and the two folder models. After
 * attach, a model's changed signal leads to the matching show method, which reads the models
 * afresh and keeps no counts of its own.
 */
#include "app/DashboardTiles.h"

#include "files/ModuleFolderModel.h"
#include "files/ServerFileCounts.h"
#include "forms/MainWindowUnits.h"
#include "gui/Fonts.h"
#include "gui/Form.h"
#include "gui/ShownText.h"
#include "runtime/PlayerRoster.h"

#include <QLabel>
#include <QLineEdit>

DashboardTiles::DashboardTiles(PlayerRoster& players, ModuleFolderModel& plugins, ModuleFolderModel& mods)
    : players_(players), plugins_(plugins), mods_(mods)
{
}

void DashboardTiles::attach(gui::Form& form)
{
    form_ = &form;
    // The form is the connection's context, so the connections end with it. The lambdas hold this,
    // so the tiles must live as long as form and models can signal. A second attach would connect
    // everything twice.
    QObject::connect(&players_, &PlayerRoster::changed, &form, [this] { showPlayers(); });
    QObject::connect(&plugins_, &ModuleFolderModel::changed, &form, [this] { showModules(); });
    QObject::connect(&mods_, &ModuleFolderModel::changed, &form, [this] { showModules(); });
}

void DashboardTiles::refresh()
{
    mods_.refresh();
    plugins_.refresh();
    // The limit is read from an edit box that has no connection here, so the player tile is
    // redrawn by hand; the modules tile relies on the models' signals.
    showPlayers();
}

void DashboardTiles::showPlayers()
{
    if (!form_)
        return;
    gui::Form& f = *form_;
    gui::showFittedText(f[forms::kPlayersTileLabel],
                        PlayersTileText(players_.count(), f[forms::kPlayerLimitEdit]->text()));
}

void DashboardTiles::showModules()
{
    if (!form_)
        return;
    const ServerFileCount plugins{int(plugins_.rows().size()), plugins_.disabledCount()};
    const ServerFileCount mods{int(mods_.rows().size()), mods_.disabledCount()};
    QLabel* tile = (*form_)[forms::kModulesTileLabel];
    const QString caption = PluginsModsTileText(plugins, mods);
    gui::showFittedText(tile, caption);
    // The size depends on the finished caption, and the bold flag is carried over from the tile's
    // current font.
    const gui::FontDef size{"", PluginsModsFontSize(caption), tile->font().bold()};
    tile->setFont(gui::makeFont(size, tile->font()));
}
