#include "app/ModuleListPage.h"

#include "app/Balloon.h"
#include "app/FileManagerView.h"
#include "app/UserMessages.h"
#include "desktop/BalloonIcon.h"
#include "files/ModuleFolderModel.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/ListViewColours.h"
#include "gui/ShellOpen.h"
#include "gui/widgets/FormWindow.h"
#include "gui/widgets/ListView.h"
#include "runtime/ServerRun.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace {

enum Column { kNameColumn = 0, kSizeColumn = 1, kTimeColumn = 2, kStatusColumn = 3 };

bool isPlugins(const ModuleListKind& kind)
{
    return kind.page == kPluginList.page;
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
        return {forms::kPluginList, kInstallPluginsLink, kPluginMenu,    kAddPluginItem,
                kDeletePluginItem,  kUnbanPluginItem,    kBanPluginItem, kRecyclePluginItem};
    return {forms::kModList, kInstallModsLink, kModMenu,    kAddModItem,
            kDeleteModItem,  kUnbanModItem,    kBanModItem, kRecycleModItem};
}

} // namespace

ModuleListPage::ModuleListPage(gui::EventRegistry& r, ModuleFolderModel& model, ListViewColours* colours,
                               const ServerRun* run)
    : model_(model), colours_(colours), run_(run)
{
    const ModuleListUnits units = unitsOf(kind());
    r.on(units.list, gui::ev::ListRightClick, [this] { showMenu(); });
    r.on(units.install, gui::ev::Click, [this] { install(); });
    r.on(units.installLink, gui::ev::LeftDown, [this] { install(); });
    const std::pair<gui::MenuItemRef, ModuleAction> changes[] = {
        {units.disable, ModuleAction::Disable},
        {units.enable, ModuleAction::Enable},
        {units.remove, ModuleAction::Delete},
        {units.recycle, ModuleAction::Recycle},
    };
    for (const auto& [item, action] : changes)
        r.on(item, gui::ev::Click, [this, action] { change(action); });
}

void ModuleListPage::attach(gui::Form& form)
{
    form_ = &form;
    QObject::connect(&model_, &ModuleFolderModel::changed, &form, [this] { showRows(); });
    showRows();
}

const ModuleListKind& ModuleListPage::kind() const
{
    return model_.kind();
}

void ModuleListPage::refresh()
{
    model_.refresh();
}

void ModuleListPage::show()
{
    model_.refresh();
    showView();
}

void ModuleListPage::showRows()
{
    if (!form_)
        return;
    gui::ListView* list = (*form_)[unitsOf(kind()).list];
    list->clearRows();
    if (colours_)
        colours_->ClearCellColours();
    for (const ModuleRow& row : model_.rows()) {
        const int r = list->addRow(row.name);
        list->setCell(r, kSizeColumn, row.sizeText);
        list->setCell(r, kTimeColumn, row.installTime);
        list->setCell(r, kStatusColumn, ModuleStatusText(row.disabled));
        // Disabled modules in grey, the others in black, all on white.
        if (colours_) {
            for (int column = kNameColumn; column <= kStatusColumn; ++column)
                colours_->SetCellColour(r, column, ModuleRowTextColour(row.disabled), kRowBackgroundColour);
        }
    }
}

void ModuleListPage::showView()
{
    if (form_)
        ShowFileManagerView(*form_, ModuleListView(kind(), int(model_.rows().size())));
}

// The row the user chose, by the name the list shows for it.
std::optional<ModuleRow> ModuleListPage::selectedRow() const
{
    if (!form_)
        return std::nullopt;
    gui::ListView* list = (*form_)[unitsOf(kind()).list];
    const int row = list->selectedRow();
    if (row < 0)
        return std::nullopt;
    // The list shows the model's rows.
    const ModuleRow* chosen = model_.find(list->cell(row, kNameColumn));
    return chosen ? std::optional<ModuleRow>(*chosen) : std::nullopt;
}

void ModuleListPage::showMenu()
{
    if (!form_)
        return;
    const std::optional<ModuleRow> row = selectedRow();
    const ModuleMenuState state = ModuleMenuStateFor(row ? &*row : nullptr);
    const ModuleListUnits menu = unitsOf(kind());
    gui::Form& f = *form_;
    f[menu.install]->setEnabled(state.install);
    f[menu.remove]->setEnabled(state.remove);
    f[menu.enable]->setEnabled(state.enable);
    f[menu.disable]->setEnabled(state.disable);
    f[menu.recycle]->setEnabled(state.recycle);
    gui::popupMenu(f[menu.popup]);
}

void ModuleListPage::install()
{
    if (!form_)
        return;
    const QString chosen = ChooseFilesToOpen(form_->window(), ModuleDialogTitle(kind()), kind().dialogFilter, {}, true);
    const QStringList paths = chosen.split(u"\r\n"_s, Qt::SkipEmptyParts);
    if (paths.isEmpty()) {
        show();
        return;
    }
    const ModuleInstall result = model_.install(paths);
    const QString done = ModuleInstalledBalloon(kind(), result);
    if (!done.isEmpty())
        ShowBalloon(kNoticeTitle, done, BalloonInformation);
    if (!result.errors.isEmpty())
        ShowFailure(*form_, result.errors.join(u'\n'));
    showView();
}

void ModuleListPage::change(ModuleAction action)
{
    if (!form_)
        return;
    if (const auto refusal = RefuseWhileRunning(kind(), action, run_ && run_->active())) {
        if (refusal->balloon)
            ShowBalloon(refusal->balloonTitle, refusal->text, BalloonWarning);
        else
            ShowPlainMessage(*form_, refusal->text);
        return;
    }
    const std::optional<ModuleRow> row = selectedRow();
    if (!row)
        return;
    const ModuleChange changed = model_.change(action, row->name);
    if (changed.done && action == ModuleAction::Delete)
        ShowBalloon(kNoticeTitle, ModuleDeletedBalloon(kind(), row->name), BalloonInformation);
    else if (changed.done && action == ModuleAction::Recycle)
        ShowBalloon(kNoticeTitle, ModuleRecycledBalloon(kind(), row->name), BalloonInformation);
    else if (!changed.done && !changed.error.isEmpty())
        ShowFailure(*form_, changed.error);
    showView();
}
