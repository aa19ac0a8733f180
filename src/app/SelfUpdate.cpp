#include "app/SelfUpdate.h"

#include "app/MainWindowPages.h"
#include "app/SelfUpdatePage.h"
#include "app/TestSettings.h"

namespace {

SelfUpdatePage* Page()
{
    return app::page(&MainWindowPages::selfUpdate);
}

} // namespace

void OnUpdateLink()
{
    if (SelfUpdatePage* p = Page())
        p->openUpdateWindow();
}

void OnUpdateWindowCreated()
{
    if (SelfUpdatePage* p = Page())
        p->onUpdateWindowCreated();
}

void DownloadUpdate()
{
    if (SelfUpdatePage* p = Page())
        p->downloadUpdate();
}

void OnUpdateProgress(qint64 total, qint64 done, qint64, qint64)
{
    if (SelfUpdatePage* p = Page())
        p->showProgress(total, done);
}

void CancelUpdate()
{
    if (SelfUpdatePage* p = Page())
        p->cancelUpdate();
}

bool SelfUpdateRunning()
{
    SelfUpdatePage* p = Page();
    return p && p->running();
}

gui::Form* UpdateWindowForm()
{
    SelfUpdatePage* p = Page();
    return p ? p->updateWindow() : nullptr;
}

namespace testing {
void setUpdatePauseMs(int milliseconds)
{
    ProgramTestSettings().updatePauseMs = milliseconds;
}
} // namespace testing
