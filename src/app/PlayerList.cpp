#include "app/PlayerList.h"

#include "app/MainWindowPages.h"
#include "app/PlayerListPage.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/UnitEvent.h"
#include "gui/Form.h"
#include "gui/widgets/LogView.h"
#include "app/ConsoleOutput.h"

#include <QCheckBox>

using namespace forms;
namespace ev = gui::ev;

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

void InstallConsoleHandlers(gui::EventRegistry& r)
{
    r.on(kConsoleBox, ev::Changed, [](gui::Form& f) { FollowConsoleScroll(f); });
    r.on(kColouringBox, ev::Click, [](gui::Form& f) { RebuildConsoleKeywordStyles(f[kColouringBox]->isChecked()); });
}
