#include "app/PluginManager.h"

#include "app/MainWindowPages.h"
#include "app/ModuleListPage.h"
#include "files/ModuleFolderModel.h"

void ListPlugins(bool listOnly)
{
    if (ModuleListPage* list = app::page(&MainWindowPages::pluginList))
        listOnly ? list->refresh() : list->show();
}

int DisabledPluginCount()
{
    const ModuleListPage* list = app::page(&MainWindowPages::pluginList);
    return list ? list->model().disabledCount() : 0;
}
