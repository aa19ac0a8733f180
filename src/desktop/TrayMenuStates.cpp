#include "desktop/TrayMenuStates.h"

TrayMenuStates TrayMenuStatesFor(ServerRunPhase phase, bool restartUnderWay, bool selfUpdateRunning)
{
    TrayMenuStates s;
    s.showWindow = !selfUpdateRunning;
    switch (phase) {
    case ServerRunPhase::Waiting:
    case ServerRunPhase::Offline:
        s.startServer = true;
        s.stopServer = false;
        break;
    case ServerRunPhase::Loading:
        // A run is loaded only from the waiting or offline state, where the
        // stop item is already off; it comes on when the server is online.
        s.startServer = false;
        s.stopServer = false;
        break;
    case ServerRunPhase::Online:
        s.startServer = false;
        s.stopServer = true;
        break;
    }
    s.restartServer = !restartUnderWay;
    return s;
}
