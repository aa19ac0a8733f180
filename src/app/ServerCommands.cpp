#include "app/ServerCommands.h"

#include "app/GlobalObjects.h"
#include "runtime/RunController.h"

void SendServerCommand(const QString& command)
{
    if (GlobalObjects* g = Globals(); g && g->runController)
        g->runController->sendCommand(command);
}
