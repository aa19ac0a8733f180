#include "app/DashboardCounts.h"

#include "app/DashboardTiles.h"
#include "app/MainWindowPages.h"
#include "app/Notices.h"

void RefreshDashboardCounts()
{
    // Only a loaded window shows the dashboard.
    MainWindowPages* p = app::pages();
    if (!p)
        return;
    // The plugin and mod folders are listed again; their tiles follow.
    p->dashboardTiles->refresh();
    FetchNoticeList();
}
