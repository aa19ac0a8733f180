#include "app/ModManager.h"

#include "app/Launcher.h"
#include "app/ModuleManager.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"

namespace {

template <typename Action>
void onMainForm(Action action)
{
    if (gui::Form* f = app::mainForm())
        action(*f);
}

void change(ModuleAction action)
{
    onMainForm([action](gui::Form& f) { ChangeSelectedModule(f, kModList, action); });
}

} // namespace

void RefreshModList(bool listOnly)
{
    onMainForm([listOnly](gui::Form& f) { FillModuleList(f, kModList, listOnly); });
}

int DisabledModCount()
{
    return DisabledModuleCount(kModList);
}

void ShowModMenu()
{
    onMainForm([](gui::Form& f) { ShowModuleMenu(f, kModList); });
}

void InstallMods()
{
    onMainForm([](gui::Form& f) { InstallModuleFiles(f, kModList); });
}

void DisableMod() { change(ModuleAction::Disable); }
void UnbanMod() { change(ModuleAction::Enable); }
void DeleteMod() { change(ModuleAction::Delete); }
void RecycleMod() { change(ModuleAction::Recycle); }

void InstallModManagerHandlers(gui::EventRegistry& r)
{
    r.on(forms::kModList, gui::ev::ListRightClick, [] { ShowModMenu(); });
    r.on(forms::kAddModItem, gui::ev::Click, [] { InstallMods(); });
    r.on(forms::kInstallModsLink, gui::ev::LeftDown, [] { InstallMods(); });
    r.on(forms::kBanModItem, gui::ev::Click, [] { DisableMod(); });
    r.on(forms::kUnbanModItem, gui::ev::Click, [] { UnbanMod(); });
    r.on(forms::kDeleteModItem, gui::ev::Click, [] { DeleteMod(); });
    r.on(forms::kRecycleModItem, gui::ev::Click, [] { RecycleMod(); });
}
