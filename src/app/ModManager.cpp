#include "app/ModManager.h"

#include "app/MainWindowPages.h"
#include "app/ModuleListPage.h"
#include "files/ModuleFolderModel.h"

void RefreshModList(bool listOnly)
{
    if (MainWindowPages* p = app::pages())
        listOnly ? p->modList->refresh() : p->modList->show();
}

int DisabledModCount()
{
    const MainWindowPages* p = app::pages();
    return p ? p->modList->model().disabledCount() : 0;
}
