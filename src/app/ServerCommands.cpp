#include "app/ServerCommands.h"

#include "app/ServerStart.h"
#include "runtime/RunController.h"

void SendServerCommand(const QString& command)
{
    if (RunController* c = CurrentRunController())
        c->sendCommand(command);
}
