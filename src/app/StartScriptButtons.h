#pragma once

// Writes a start script for the current launch settings into the server
// folder: kind 0 the batch file, 1 the shell script. Returns whether it was written.
bool GenerateStartScript(int kind);
