#include "app/RunHandlers.h"

#include "app/DashboardCounts.h"
#include "forms/WindowDefinitions.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/UnitEvent.h"
#include "app/LaunchSettings.h"
#include "app/ServerStart.h"
#include "app/ServerStop.h"

using namespace Qt::StringLiterals;
using namespace forms;
namespace ev = gui::ev;

void InstallServerRunHandlers(gui::EventRegistry& r)
{
    r.on(kStartButton, ev::Click, [] { StartServer(); });
    r.on(kTrayStartItem, ev::Click, [] { StartServer(); });
    r.on(kStopButton, ev::Click, [] { StopServer(); });
    r.on(kRestartButton, ev::Click, [] { RestartServer(); });
    r.on(kForceStopButton, ev::Click, [] { ForceKillServer(); });
    r.on(kTrayForceStopItem, ev::Click, [] { ForceKillServer(); });
    r.on(kRestartTimer, ev::Tick, [] { TickRestartTimer(); });
    r.on(kCrashRestartBox, ev::Click, [] { OnCrashRestartToggled(); });

    r.on(kChooseJavaButton, ev::Click, [] { ChooseCustomJava(); });
    r.on(kRefreshCoresButton, ev::Click, [] { FillCoreList(); });
    r.on(kInstallCoreButton, ev::Click, [] { InstallCoreJar(); });
    r.on(kPlayerLimitEdit, ev::Changed, [] { SetPropertyMaxPlayers(); });
}
