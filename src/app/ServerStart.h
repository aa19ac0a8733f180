#pragma once

#include "runtime/LaunchCommand.h"

#include <QByteArray>

class RunController;

namespace gui {
class Form;
}

// The run controller of the program-wide objects; nullptr while they are not built.
RunController* CurrentRunController();

// Starts the Minecraft server with the launch profile, window or no window. A
// start while a run is active, while another launcher runs a server from
// this program folder, or while the server a killed launcher left behind still
// runs, is refused: two servers on one world corrupt it.
// Returns whether a run began (its end is reported like any other, even when
// Java then fails to start, which is said as soon as that is known). Never
// waits for the program.
bool StartServer();
// The run as its owner sees it: active from its start until its process has
// ended; online once the server said so.
bool ServerRunning();
bool ServerOnline();
// Whether the child of the last run still runs (whatever the console said).
bool ServerProcessRunning();
// Asks the user to accept the EULA; on OK writes eula.txt and starts again.
void ConfirmEula();
// The bytes of eula.txt: three lines joined by CR LF, no line end after the last.
QByteArray EulaFileText();
