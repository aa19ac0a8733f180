#include "app/Handlers.h"

#include "app/MainWindowShell.h"
#include "app/Settings.h"
#include "app/TrayMenu.h"
#include "app/FileManagerPage.h"
#include "app/PlayerList.h"
#include "app/RunHandlers.h"
#include "app/ServerPropertiesPage.h"
#include "app/ServerIconControls.h"
#include "app/TaskHandlers.h"
#include "gui/EventRegistry.h"

void InstallAllHandlers(gui::EventRegistry& registry)
{
    InstallMainWindowHandlers(registry);
    InstallSettingsHandlers(registry);
    InstallTrayMenuHandlers(registry);
    InstallServerRunHandlers(registry);
    InstallConsoleHandlers(registry);
    InstallFileManagerPageHandlers(registry);
    InstallServerIconHandlers(registry);
    InstallScheduledTaskHandlers(registry);
    InstallServerPropertiesHandlers(registry);
}
