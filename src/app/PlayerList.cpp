#include "app/PlayerList.h"

#include "app/PlayerTile.h"
#include "app/Launcher.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/UnitEvent.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/widgets/ListView.h"
#include "gui/widgets/LogView.h"
#include "app/ConsoleOutput.h"
#include "runtime/PlayerEvents.h"
#include "app/ServerCommands.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;
using namespace forms;
namespace ev = gui::ev;

namespace {
constexpr int kConsoleWidthWithList = 636;
constexpr int kConsoleWidthAlone = 823;

gui::ListView* playerList(gui::Form& f)
{
    return f[kPlayerList];
}

// The player list's rows as a list of names, for the join and leave rule.
struct PlayerRows {
    gui::ListView* list;
    void append(const QString& name) { list->addRow(name); }
    qsizetype indexOf(const QString& name) const
    {
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->cell(r, 0) == name)
                return r;
        return -1;
    }
    void removeAt(qsizetype row) { list->removeRow(int(row)); }
};
} // namespace

void FollowPlayers(const QList<PlayerEvent>& events)
{
    gui::Form* f = app::mainForm();
    if (!f || events.isEmpty())
        return;
    PlayerRows rows{playerList(*f)};
    ApplyPlayerEvents(rows, events);
    RefreshPlayerTile();
}

void ShowPlayerMenu()
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    gui::ListView* list = playerList(*f);
    const int row = list->selectedRow();
    if (row >= 0 && !list->cell(row, 0).isEmpty())
        gui::popupMenu((*f)[kPlayerMenu]);
}

void TogglePlayerList()
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    const bool shown = (*f)[kPlayerListBox]->isChecked();
    gui::LogView* box = (*f)[kConsoleBox];
    box->resize(shown ? kConsoleWidthWithList : kConsoleWidthAlone, box->height());
    playerList(*f)->setVisible(shown);
}

void FollowConsoleScroll()
{
    gui::Form* f = app::mainForm();
    if (f && (*f)[kFollowScrollBox]->isChecked())
        (*f)[kConsoleBox]->scrollToEnd();
}

void InstallConsoleHandlers(gui::EventRegistry& r)
{
    r.on(kConsoleBox, ev::Changed, [] { FollowConsoleScroll(); });
    r.on(kPlayerList, ev::ListRightClick, [] { ShowPlayerMenu(); });
    r.on(kPlayerListBox, ev::Click, [] { TogglePlayerList(); });
    r.on(kColouringBox, ev::Click, [] {
        if (gui::Form* f = app::mainForm())
            RebuildConsoleKeywordStyles((*f)[kColouringBox]->isChecked());
    });
    for (const PlayerMenuCommand& command : PlayerMenuCommands()) {
        const QString prefix = command.prefix;
        r.on(kPlayerMenu.text() + u"/"_s + command.caption, ev::Click, [prefix] {
            gui::Form* f = app::mainForm();
            if (!f)
                return;
            gui::ListView* list = playerList(*f);
            const int row = list->selectedRow();
            if (row >= 0)
                SendServerCommand(prefix + list->cell(row, 0));
        });
    }
}
