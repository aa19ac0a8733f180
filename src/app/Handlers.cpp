#include "app/Handlers.h"

#include "app/PlayerList.h"
#include "app/RunHandlers.h"
#include "gui/EventRegistry.h"

void InstallAllHandlers(gui::EventRegistry& registry)
{
    InstallServerRunHandlers(registry);
    InstallConsoleHandlers(registry);
}
