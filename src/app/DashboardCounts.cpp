#include "app/DashboardCounts.h"

#include "app/DashboardTiles.h"
#include "app/MainWindowPages.h"
#include "app/Notices.h"

void RefreshDashboardCounts()
{
    // Only a loaded window shows the dashboard.
    DashboardTiles* tiles = app::page(&MainWindowPages::dashboardTiles);
    if (!tiles)
        return;
    // The plugin and mod folders are listed again; their tiles follow.
    tiles->refresh();
    FetchNoticeList();
}
