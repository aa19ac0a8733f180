#pragma once

#include "files/ModuleChanges.h"
#include "files/ModuleList.h"

#include <optional>

class ListViewColours;
class ModuleFolderModel;
class ServerRun;

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The plugin or the mod list of the file-manager page, told apart by its
// folder's kind. The list shows the folder's model: its rows, the disabled
// ones in grey through the list's colour object. The menu changes the files
// through the model, and whenever the list is shown the file-manager page
// shows the list's view (its inner page, caption and bold link).
class ModuleListPage {
public:
    // Binds the list's right click, its menu items and its install link.
    // `colours` is the colour object the main window binds to the list;
    // changes are refused while `run` is active.
    ModuleListPage(gui::EventRegistry& registry, ModuleFolderModel& model, ListViewColours* colours,
                   const ServerRun* run);

    void attach(gui::Form& form);

    const ModuleFolderModel& model() const { return model_; }

    // Lists the folder again; the list follows.
    void refresh();
    // Lists the folder again and shows the list's view of the page.
    void show();

    // Right click on the list: the menu with the items the selected row allows.
    void showMenu();
    // Asks for files and installs the ones that are plugins or mods.
    void install();
    // Disables, enables, deletes or recycles the selected row's file; refused
    // while a server runs.
    void change(ModuleAction action);

private:
    const ModuleListKind& kind() const;
    void showRows();
    void showView();
    std::optional<ModuleRow> selectedRow() const;

    gui::Form* form_ = nullptr;
    ModuleFolderModel& model_;
    ListViewColours* colours_;
    const ServerRun* run_;
};
