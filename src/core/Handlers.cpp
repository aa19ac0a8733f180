#include "core/Handlers.h"

#include "core/MainWindowShell.h"
#include "core/Settings.h"
#include "gui/EventRegistry.h"

void InstallAllHandlers(gui::EventRegistry& registry)
{
    InstallMainWindowHandlers(registry);
    InstallSettingsHandlers(registry);
}
