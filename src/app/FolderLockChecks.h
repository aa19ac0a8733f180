#pragma once

struct ServerRecord;

// A server that a launcher before this one left running keeps a start back:
// the user is told which it is and asked whether to force-stop it. No start
// follows either answer.
void AskToStopLeftServer(const ServerRecord& server);
