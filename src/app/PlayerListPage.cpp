#include "app/PlayerListPage.h"

#include "app/ServerCommands.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/widgets/CheckButtons.h"
#include "gui/widgets/ListView.h"
#include "gui/widgets/LogView.h"
#include "runtime/PlayerEvents.h"
#include "runtime/PlayerRoster.h"

using namespace Qt::StringLiterals;
using namespace forms;

namespace {
constexpr int kConsoleWidthWithList = 636;
constexpr int kConsoleWidthAlone = 823;
} // namespace

PlayerListPage::PlayerListPage(gui::EventRegistry& r, PlayerRoster& players) : players_(players)
{
    r.on(kPlayerList, gui::ev::ListRightClick, [this] { showMenu(); });
    r.on(kPlayerListBox, gui::ev::Click, [this] { toggle(); });
    for (const PlayerMenuCommand& command : PlayerMenuCommands()) {
        const QString prefix = command.prefix;
        r.on(kPlayerMenu.text() + u"/"_s + command.caption, gui::ev::Click,
             [this, prefix] { sendAboutSelected(prefix); });
    }
}

void PlayerListPage::attach(gui::Form& form)
{
    form_ = &form;
    QObject::connect(&players_, &PlayerRoster::changed, &form, [this] { showPlayers(); });
    showPlayers();
}

// Brings the rows to the roster in place: the roster only ever loses entries
// and gains new ones at its end, so the rows that stay keep their selection.
void PlayerListPage::showPlayers()
{
    if (!form_)
        return;
    gui::ListView* list = (*form_)[kPlayerList];
    const QStringList& names = players_.players();
    int row = 0;
    for (; row < names.size(); ++row) {
        while (row < list->rowCount() && list->cell(row, 0) != names[row])
            list->removeRow(row);
        if (row == list->rowCount())
            break;
    }
    while (list->rowCount() > row)
        list->removeRow(list->rowCount() - 1);
    for (; row < names.size(); ++row)
        list->addRow(names[row]);
}

QString PlayerListPage::selectedPlayer() const
{
    return form_ ? players_.at((*form_)[kPlayerList]->selectedRow()) : QString();
}

void PlayerListPage::showMenu()
{
    if (form_ && !selectedPlayer().isEmpty())
        gui::popupMenu((*form_)[kPlayerMenu]);
}

void PlayerListPage::toggle()
{
    if (!form_)
        return;
    gui::Form& f = *form_;
    const bool shown = f[kPlayerListBox]->isChecked();
    gui::LogView* box = f[kConsoleBox];
    box->resize(shown ? kConsoleWidthWithList : kConsoleWidthAlone, box->height());
    f[kPlayerList]->setVisible(shown);
}

void PlayerListPage::sendAboutSelected(const QString& prefix)
{
    const QString name = selectedPlayer();
    if (!name.isEmpty())
        SendServerCommand(prefix + name);
}
