#include "app/PlayerTile.h"

#include "app/DashboardCounts.h"
#include "app/Launcher.h"
#include "forms/MainWindowUnits.h"
#include "gui/Form.h"
#include "gui/ShownText.h"
#include "gui/widgets/ListView.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

void RefreshPlayerTile()
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    const int players = (*f)[forms::kPlayerList]->rowCount();
    gui::showFittedText((*f)[forms::kPlayersTileLabel],
                        PlayersTileText(players, (*f)[forms::kPlayerLimitEdit]->text()));
}
