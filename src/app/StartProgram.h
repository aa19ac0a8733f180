#pragma once

// The program's entry routine: builds the global objects, registers the exit
// routine, loads and shows the main window and runs the message loop. Returns
// the exit code. A QApplication must exist.
int StartProgram();
