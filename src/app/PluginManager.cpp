#include "app/PluginManager.h"

#include "app/MainWindowPages.h"
#include "app/ModuleListPage.h"
#include "files/ModuleFolderModel.h"

void ListPlugins(bool listOnly)
{
    if (MainWindowPages* p = app::pages())
        listOnly ? p->pluginList->refresh() : p->pluginList->show();
}

int DisabledPluginCount()
{
    const MainWindowPages* p = app::pages();
    return p ? p->pluginList->model().disabledCount() : 0;
}
