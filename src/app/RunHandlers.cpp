#include "app/RunHandlers.h"

#include "app/DashboardCounts.h"
#include "forms/WindowDefinitions.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/UnitEvent.h"
#include "app/LaunchSettings.h"
#include "app/ServerStart.h"
#include "app/ServerStop.h"
#include "app/WindowGuards.h"

using namespace Qt::StringLiterals;
using namespace forms;
namespace ev = gui::ev;

void InstallServerRunHandlers(gui::EventRegistry& r)
{
    using gui::UnitEvent;
    using Handler = gui::EventRegistry::Handler;

    r.on(kStartButton, ev::Click, [] { StartServer(); });
    r.on(kTrayStartItem, ev::Click, [] { StartServer(); });
    r.on(kStopButton, ev::Click, [] { StopServer(); });
    r.on(kRestartButton, ev::Click, [] { RestartServer(); });
    r.on(kForceStopButton, ev::Click, [] { ForceKillServer(); });
    r.on(kTrayForceStopItem, ev::Click, [] { ForceKillServer(); });
    r.on(kTrayExitItem, ev::Click, [] { OnExitMenuClick(); });
    r.on(kRestartTimer, ev::Tick, [] { TickRestartTimer(); });
    r.on(kCrashRestartBox, ev::Click, [] { OnCrashRestartToggled(); });
    r.on(kMainWindowUnit, ev::MayClose, Handler([](UnitEvent& e) { e.refuse = !GuardWindowClose(); }));

    r.on(kChooseJavaButton, ev::Click, [] { ChooseCustomJava(); });
    r.on(kRefreshCoresButton, ev::Click, [] { FillCoreList(); });
    r.on(kInstallCoreButton, ev::Click, [] { InstallCoreJar(); });
    r.on(kPlayerLimitEdit, ev::Changed, [] { SetPropertyMaxPlayers(); });
}
