#include "app/ModuleManager.h"
#include "app/ServerStart.h"

#include "app/Balloon.h"
#include "app/FileManagerPage.h"
#include "app/GlobalObjects.h"
#include "app/UserMessages.h"
#include "core/ProgramFolder.h"
#include "desktop/BalloonIcon.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/ListViewColours.h"
#include "gui/ShellOpen.h"
#include "gui/widgets/FormWindow.h"
#include "gui/widgets/ListView.h"

#include <QAction>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

enum Column { kNameColumn = 0, kSizeColumn = 1, kTimeColumn = 2, kStatusColumn = 3 };

int g_disabledPlugins = 0;
int g_disabledMods = 0;

bool isPlugins(const ModuleListKind& kind)
{
    return kind.page == kPluginList.page;
}

int& disabledCount(const ModuleListKind& kind)
{
    return isPlugins(kind) ? g_disabledPlugins : g_disabledMods;
}

// The units of a list: the list, its install link and its menu with the items
// in the rules' terms.
struct ModuleListUnits {
    gui::ListRef list;
    gui::LinkRef installLink;
    gui::PopupRef popup;
    gui::MenuItemRef install, remove, enable, disable, recycle;
};

ModuleListUnits unitsOf(const ModuleListKind& kind)
{
    using namespace forms;
    if (isPlugins(kind))
        return {forms::kPluginList, kInstallPluginsLink, kPluginMenu,       kAddPluginItem,
                kDeletePluginItem,  kUnbanPluginItem,    kBanPluginItem,    kRecyclePluginItem};
    return {forms::kModList, kInstallModsLink, kModMenu,    kAddModItem,
            kDeleteModItem,  kUnbanModItem,    kBanModItem, kRecycleModItem};
}

gui::ListView* listOf(gui::Form& form, const ModuleListKind& kind)
{
    return form[unitsOf(kind).list];
}

std::optional<ModuleRow> selectedRow(gui::Form& form, const ModuleListKind& kind)
{
    gui::ListView* list = listOf(form, kind);
    const int row = list->selectedRow();
    if (row < 0 || list->cell(row, kNameColumn).isEmpty())
        return std::nullopt;
    ModuleRow out;
    out.name = list->cell(row, kNameColumn);
    out.sizeText = list->cell(row, kSizeColumn);
    out.installTime = list->cell(row, kTimeColumn);
    out.disabled = IsDisabledModuleName(out.name);
    return out;
}

ModuleChange apply(const ModuleListKind& kind, ModuleAction action, const QString& name)
{
    const QString server = ServerFolder();
    switch (action) {
    case ModuleAction::Disable: return DisableModule(kind, server, name);
    case ModuleAction::Enable: return EnableModule(kind, server, name);
    case ModuleAction::Delete: return DeleteModule(kind, server, name);
    case ModuleAction::Recycle: return RecycleModule(kind, server, name);
    case ModuleAction::Install: break;
    }
    return {};
}

// The colour object the main window bound to the kind's list.
ListViewColours* coloursOf(const ModuleListKind& kind)
{
    GlobalObjects* g = Globals();
    if (!g)
        return nullptr;
    return (isPlugins(kind) ? g->pluginListColours : g->modListColours).get();
}

} // namespace

void FillModuleList(gui::Form& form, const ModuleListKind& kind, bool listOnly)
{
    gui::ListView* list = listOf(form, kind);
    const ModuleListing listing = ListModules(kind, ServerFolder());
    ListViewColours* colours = coloursOf(kind);
    list->clearRows();
    if (colours)
        colours->ClearCellColours();
    for (const ModuleRow& row : listing.rows) {
        const int r = list->addRow(row.name);
        list->setCell(r, kSizeColumn, row.sizeText);
        list->setCell(r, kTimeColumn, row.installTime);
        list->setCell(r, kStatusColumn, ModuleStatusText(row.disabled));
        // Disabled modules in grey, the others in black, all on white.
        if (colours) {
            for (int column = kNameColumn; column <= kStatusColumn; ++column)
                colours->SetCellColour(r, column, ModuleRowTextColour(row.disabled), kRowBackgroundColour);
        }
    }
    disabledCount(kind) = listing.disabledCount;
    if (!listOnly)
        ShowFileManagerView(form, ModuleListView(kind, list->rowCount()));
}

int DisabledModuleCount(const ModuleListKind& kind)
{
    return disabledCount(kind);
}

void ShowModuleMenu(gui::Form& form, const ModuleListKind& kind)
{
    const std::optional<ModuleRow> row = selectedRow(form, kind);
    const ModuleMenuState state = ModuleMenuStateFor(row ? &*row : nullptr);
    const ModuleListUnits menu = unitsOf(kind);
    form[menu.install]->setEnabled(state.install);
    form[menu.remove]->setEnabled(state.remove);
    form[menu.enable]->setEnabled(state.enable);
    form[menu.disable]->setEnabled(state.disable);
    form[menu.recycle]->setEnabled(state.recycle);
    gui::popupMenu(form[menu.popup]);
}

void InstallModuleFiles(gui::Form& form, const ModuleListKind& kind)
{
    const QString chosen = ChooseFilesToOpen(form.window(), ModuleDialogTitle(kind), kind.dialogFilter, {}, true);
    QStringList paths = chosen.split(u"\r\n"_s, Qt::SkipEmptyParts);
    if (!paths.isEmpty()) {
        const ModuleInstall result = InstallModules(kind, ServerFolder(), paths);
        const QString done = ModuleInstalledBalloon(kind, result);
        if (!done.isEmpty())
            ShowBalloon(kNoticeTitle, done, BalloonInformation);
        if (!result.errors.isEmpty())
            ShowFailure(form, result.errors.join(u'\n'));
    }
    FillModuleList(form, kind, false);
}

void ChangeSelectedModule(gui::Form& form, const ModuleListKind& kind, ModuleAction action)
{
    if (const auto refusal = RefuseWhileRunning(kind, action, ServerRunning())) {
        if (refusal->balloon)
            ShowBalloon(refusal->balloonTitle, refusal->text, BalloonWarning);
        else
            ShowPlainMessage(form, refusal->text);
        return;
    }
    const std::optional<ModuleRow> row = selectedRow(form, kind);
    if (!row)
        return;
    const ModuleChange change = apply(kind, action, row->name);
    if (change.done && action == ModuleAction::Delete)
        ShowBalloon(kNoticeTitle, ModuleDeletedBalloon(kind, row->name), BalloonInformation);
    else if (change.done && action == ModuleAction::Recycle)
        ShowBalloon(kNoticeTitle, ModuleRecycledBalloon(kind, row->name), BalloonInformation);
    else if (!change.done && !change.error.isEmpty())
        ShowFailure(form, change.error);
    FillModuleList(form, kind, false);
}

void InstallModuleListHandlers(gui::EventRegistry& r, const ModuleListKind& kind)
{
    const ModuleListKind* k = &kind;
    const ModuleListUnits units = unitsOf(kind);
    r.on(units.list, gui::ev::ListRightClick, [k](gui::Form& f) { ShowModuleMenu(f, *k); });
    r.on(units.install, gui::ev::Click, [k](gui::Form& f) { InstallModuleFiles(f, *k); });
    r.on(units.installLink, gui::ev::LeftDown, [k](gui::Form& f) { InstallModuleFiles(f, *k); });
    const std::pair<gui::MenuItemRef, ModuleAction> changes[] = {
        {units.disable, ModuleAction::Disable},
        {units.enable, ModuleAction::Enable},
        {units.remove, ModuleAction::Delete},
        {units.recycle, ModuleAction::Recycle},
    };
    for (const auto& [item, action] : changes)
        r.on(item, gui::ev::Click, [k, action](gui::Form& f) { ChangeSelectedModule(f, *k, action); });
}
