#include "app/PluginManager.h"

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
    onMainForm([action](gui::Form& f) { ChangeSelectedModule(f, kPluginList, action); });
}

} // namespace

void ListPlugins(bool listOnly)
{
    onMainForm([listOnly](gui::Form& f) { FillModuleList(f, kPluginList, listOnly); });
}

int DisabledPluginCount()
{
    return DisabledModuleCount(kPluginList);
}

void OnPluginListRightClick()
{
    onMainForm([](gui::Form& f) { ShowModuleMenu(f, kPluginList); });
}

void InstallPlugins()
{
    onMainForm([](gui::Form& f) { InstallModuleFiles(f, kPluginList); });
}

void DisablePlugin() { change(ModuleAction::Disable); }
void UnbanPlugin() { change(ModuleAction::Enable); }
void DeletePlugin() { change(ModuleAction::Delete); }
void RecyclePlugin() { change(ModuleAction::Recycle); }

void InstallPluginManagerHandlers(gui::EventRegistry& r)
{
    r.on(forms::kPluginList, gui::ev::ListRightClick, [] { OnPluginListRightClick(); });
    r.on(forms::kAddPluginItem, gui::ev::Click, [] { InstallPlugins(); });
    r.on(forms::kInstallPluginsLink, gui::ev::LeftDown, [] { InstallPlugins(); });
    r.on(forms::kBanPluginItem, gui::ev::Click, [] { DisablePlugin(); });
    r.on(forms::kUnbanPluginItem, gui::ev::Click, [] { UnbanPlugin(); });
    r.on(forms::kDeletePluginItem, gui::ev::Click, [] { DeletePlugin(); });
    r.on(forms::kRecyclePluginItem, gui::ev::Click, [] { RecyclePlugin(); });
}
