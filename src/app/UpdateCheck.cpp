#include "app/UpdateCheck.h"

#include "app/MainWindowPages.h"
#include "app/UpdateCheckPage.h"

namespace {

UpdateCheckPage* Page()
{
    return app::page(&MainWindowPages::updateCheck);
}

} // namespace

void CheckForUpdate()
{
    if (UpdateCheckPage* p = Page())
        p->checkForUpdate();
}

void ShowUpdateLog()
{
    if (UpdateCheckPage* p = Page())
        p->showUpdateLog();
}
