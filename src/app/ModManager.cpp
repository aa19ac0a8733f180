#include "app/ModManager.h"

#include "app/Launcher.h"
#include "app/ModuleManager.h"

void RefreshModList(bool listOnly)
{
    if (gui::Form* f = app::mainForm())
        FillModuleList(*f, kModList, listOnly);
}

int DisabledModCount()
{
    return DisabledModuleCount(kModList);
}

void InstallModManagerHandlers(gui::EventRegistry& registry)
{
    InstallModuleListHandlers(registry, kModList);
}
