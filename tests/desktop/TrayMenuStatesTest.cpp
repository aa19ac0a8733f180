/*
 * Checks the flags that TrayMenuStatesFor derives from the server's phase, a restart under way and
 * a self-update. One test compares whole results with a table; the other goes through all 4 x 2 x
 * 2 = 16 inputs for the rules that hold in each of them.
 */
#include "desktop/TrayMenuStates.h"

#include <gtest/gtest.h>

namespace {

// Leaves hideWindow, forceStopServer and quit at their defaults, so the comparisons in the table
// count on those defaults too.
TrayMenuStates states(bool start, bool stop, bool restart, bool show = true)
{
    TrayMenuStates s;
    s.showWindow = show;
    s.startServer = start;
    s.stopServer = stop;
    s.restartServer = restart;
    return s;
}

TEST(TrayMenuStates, FollowTheServerRun)
{
    using P = ServerRunPhase;
    struct Case {
        const char* what;
        P phase;
        bool restartUnderWay;
        bool selfUpdate;
        TrayMenuStates expected;
    };
    // Each input has its own effect: the phase sets start and stop, with neither while loading; a
    // restart under way clears only restart; a self-update clears only showWindow.
    const Case cases[] = {
        {"program start", P::Waiting, false, false, states(true, false, true)},
        {"loading", P::Loading, false, false, states(false, false, true)},
        {"online", P::Online, false, false, states(false, true, true)},
        {"offline", P::Offline, false, false, states(true, false, true)},
        {"restart: old run still online", P::Online, true, false, states(false, true, false)},
        {"restart: between the runs", P::Offline, true, false, states(true, false, false)},
        {"restart: new run loading", P::Loading, true, false, states(false, false, false)},
        {"self-update while waiting", P::Waiting, false, true, states(true, false, true, false)},
        {"self-update while online", P::Online, false, true, states(false, true, true, false)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrayMenuStatesFor(c.phase, c.restartUnderWay, c.selfUpdate), c.expected) << c.what;
}

TEST(TrayMenuStates, WindowForceStopAndQuitItemsAlwaysAct)
{
    for (ServerRunPhase phase : {ServerRunPhase::Waiting, ServerRunPhase::Loading, ServerRunPhase::Online, ServerRunPhase::Offline}) {
        for (bool restart : {false, true}) {
            for (bool update : {false, true}) {
                const TrayMenuStates s = TrayMenuStatesFor(phase, restart, update);
                EXPECT_TRUE(s.hideWindow);
                EXPECT_TRUE(s.forceStopServer);
                EXPECT_TRUE(s.quit);
                // Never both: a run is either startable or stoppable.
                EXPECT_FALSE(s.startServer && s.stopServer);
            }
        }
    }
}

} // namespace
