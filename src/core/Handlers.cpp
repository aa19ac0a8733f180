#include "core/Handlers.h"

#include "core/MainWindowShell.h"
#include "core/Settings.h"
#include "desktop/TrayMenu.h"
#include "files/FileManagerPage.h"
#include "runtime/PlayerList.h"
#include "runtime/RunHandlers.h"
#include "runtime/TaskHandlers.h"
#include "gui/EventRegistry.h"

void InstallAllHandlers(gui::EventRegistry& registry)
{
    InstallMainWindowHandlers(registry);
    InstallSettingsHandlers(registry);
    InstallTrayMenuHandlers(registry);
    InstallServerRunHandlers(registry);
    InstallConsoleHandlers(registry);
    InstallFileManagerPageHandlers(registry);
    InstallScheduledTaskHandlers(registry);
}
