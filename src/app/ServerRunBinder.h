#pragma once

class PlayerRoster;
class RunController;
class ServerRun;

// The one place where the main window follows the server run: the status
// label, the start, stop and restart buttons with their tray items, the crash
// restart box and label, the taskbar state, the balloons and the console box
// are all updated from the signals of the run and of its controller, and the
// players online from its player events. Bound once for the run's life; a
// signal while there is no main window only does what needs no window.
void BindServerRun(ServerRun& run, RunController& controller, PlayerRoster& players);
