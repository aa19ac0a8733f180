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
    if (MainWindowPages* p = app::pages())
        p->playerList->showMenu();
}

void TogglePlayerList()
{
    if (MainWindowPages* p = app::pages())
        p->playerList->toggle();
}

void FollowConsoleScroll(gui::Form& form)
{
    if (form[kFollowScrollBox]->isChecked())
        form[kConsoleBox]->scrollToEnd();
}
