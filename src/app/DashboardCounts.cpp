#include "app/DashboardCounts.h"
#include "app/AppContext.h"

#include "app/DashboardTiles.h"
#include "app/MainWindowPages.h"
#include "gui/Form.h"
#include "app/Notices.h"

void RefreshDashboardCounts()
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    // The plugin and mod folders are listed again; their tiles follow.
    if (MainWindowPages* p = app::pages())
        p->dashboardTiles->refresh();
    FetchNoticeList();
}
