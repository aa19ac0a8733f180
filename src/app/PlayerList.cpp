#include "app/PlayerList.h"

#include "app/MainWindowPages.h"
#include "app/PlayerListPage.h"
#include "forms/MainWindowUnits.h"
#include "gui/Form.h"
#include "gui/widgets/LogView.h"

#include <QCheckBox>

using namespace forms;

void ShowPlayerMenu()
{
    if (PlayerListPage* list = app::page(&MainWindowPages::playerList))
        list->showMenu();
}

void TogglePlayerList()
{
    if (PlayerListPage* list = app::page(&MainWindowPages::playerList))
        list->toggle();
}

void FollowConsoleScroll(gui::Form& form)
{
    if (form[kFollowScrollBox]->isChecked())
        form[kConsoleBox]->scrollToEnd();
}
