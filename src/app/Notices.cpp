#include "app/Notices.h"

#include "app/MainWindowPages.h"
#include "app/NoticesPage.h"

namespace {

NoticesPage* Page()
{
    return app::page(&MainWindowPages::notices);
}

} // namespace

void RotateTips()
{
    if (NoticesPage* p = Page())
        p->rotateTips();
}

void PickSlogan()
{
    if (NoticesPage* p = Page())
        p->pickSlogan();
}

void ShowNoticeLine()
{
    if (NoticesPage* p = Page())
        p->showNoticeLine();
}

void FetchNoticeList()
{
    if (NoticesPage* p = Page())
        p->fetchNoticeList();
}

void SetUpResourcePage()
{
    if (NoticesPage* p = Page())
        p->setUpResourcePage();
}

void OnResourceSquareEvent(gui::UnitEvent& event)
{
    NoticesPage::openResourceLink(event);
}
