#pragma once

class PlayerRoster;
class ServerRun;

// The one place where the main window follows the server run: the status
// label, the start, stop and restart buttons with their tray items, the crash
// restart box and label, the taskbar state, the balloons and the console box
// are all updated from the run's signals, and the players online from its
// player events. Bound once for the run's life; a signal while there is no
// main window only does what needs no window.
void BindServerRun(ServerRun& run, PlayerRoster& players);
