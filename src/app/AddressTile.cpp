/*
 * Forwards the address tile's routines to the main window's AddressTilePage, looked up afresh on
 * each call, so callers need neither hold the page nor check for a window.
 */
#include "app/AddressTile.h"

#include "app/AddressTilePage.h"
#include "app/MainWindowPages.h"

namespace {

AddressTilePage* Page()
{
    return app::page(&MainWindowPages::addressTile);
}

} // namespace

void OnGetIpLink()
{
    StartIpLookupThread();
}

void StartIpLookupThread()
{
    if (AddressTilePage* p = Page())
        p->startLookup();
}

void LookUpPublicIp(const std::optional<QString>& address)
{
    if (AddressTilePage* p = Page())
        p->showLookup(address);
}

void CopyServerAddress()
{
    if (AddressTilePage* p = Page())
        p->copyServerAddress();
}
