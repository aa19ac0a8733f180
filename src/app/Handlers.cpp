#include "app/Handlers.h"

#include "app/FileManagerPage.h"
#include "app/PlayerList.h"
#include "app/RunHandlers.h"
#include "app/ServerIconControls.h"
#include "gui/EventRegistry.h"

void InstallAllHandlers(gui::EventRegistry& registry)
{
    InstallServerRunHandlers(registry);
    InstallConsoleHandlers(registry);
    InstallFileManagerPageHandlers(registry);
    InstallServerIconHandlers(registry);
}
