#include "app/ModManager.h"

#include "app/MainWindowPages.h"
#include "app/ModuleListPage.h"
#include "files/ModuleFolderModel.h"

void RefreshModList(bool listOnly)
{
    if (ModuleListPage* list = app::page(&MainWindowPages::modList))
        listOnly ? list->refresh() : list->show();
}

int DisabledModCount()
{
    const ModuleListPage* list = app::page(&MainWindowPages::modList);
    return list ? list->model().disabledCount() : 0;
}
