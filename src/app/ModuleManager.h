#pragma once

#include "files/ModuleChanges.h"
#include "files/ModuleList.h"

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The plugin and the mod list of the file-manager page: one list manager for
// both, told apart by their kind.

// Refills the list and its disabled count; unless listOnly, also shows the
// list's view of the page (its page, caption and bold link).
void FillModuleList(gui::Form& form, const ModuleListKind& kind, bool listOnly);
// The disabled rows at the last fill (DisabledPluginCount, DisabledModCount).
int DisabledModuleCount(const ModuleListKind& kind);

// Right click on the list: the menu with the items the selected row allows.
void ShowModuleMenu(gui::Form& form, const ModuleListKind& kind);
// Asks for files and installs the ones that are plugins or mods.
void InstallModuleFiles(gui::Form& form, const ModuleListKind& kind);
// Disables, enables, deletes or recycles the selected row's file; refused
// while a server runs.
void ChangeSelectedModule(gui::Form& form, const ModuleListKind& kind, ModuleAction action);

// Binds the list's right click, its menu items and its install link.
void InstallModuleListHandlers(gui::EventRegistry& registry, const ModuleListKind& kind);
