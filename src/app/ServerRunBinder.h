#pragma once

class PlayerRoster;
class RunController;
class ServerRun;

// What follows the server run with or without a main window: the balloons, the
// taskbar state, the status bar's messages, the console box's lines, the
// questions the run and its controller raise, and the players online from its
// player events. Bound once for the run's life. The window's own controls
// follow the run through its page (RunStatusPage).
void BindServerRun(ServerRun& run, RunController& controller, PlayerRoster& players);
