#include "app/PluginManager.h"

#include "app/Launcher.h"
#include "app/ModuleManager.h"

void ListPlugins(bool listOnly)
{
    if (gui::Form* f = app::mainForm())
        FillModuleList(*f, kPluginList, listOnly);
}

int DisabledPluginCount()
{
    return DisabledModuleCount(kPluginList);
}

void InstallPluginManagerHandlers(gui::EventRegistry& registry)
{
    InstallModuleListHandlers(registry, kPluginList);
}
