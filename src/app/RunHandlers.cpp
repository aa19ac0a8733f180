#include "app/RunHandlers.h"

#include "app/DashboardCounts.h"
#include "forms/WindowDefinitions.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/UnitEvent.h"
#include "app/LaunchSettings.h"

using namespace Qt::StringLiterals;
using namespace forms;
namespace ev = gui::ev;

void InstallServerRunHandlers(gui::EventRegistry& r)
{
    r.on(kChooseJavaButton, ev::Click, [] { ChooseCustomJava(); });
    r.on(kRefreshCoresButton, ev::Click, [] { FillCoreList(); });
    r.on(kInstallCoreButton, ev::Click, [] { InstallCoreJar(); });
    r.on(kPlayerLimitEdit, ev::Changed, [] { SetPropertyMaxPlayers(); });
}
