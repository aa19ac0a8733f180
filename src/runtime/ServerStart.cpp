#include "runtime/ServerStart.h"

// Starting the server arrives with the server run.
void StartServer() {}
