#include "gui/SystemServices.h"

#include "gui/DesktopServices.h"

#include <QtGlobal>

namespace gui {

namespace {
// The services installed last; none: the desktop's.
SystemServices* g_installed = nullptr;
} // namespace

SystemServices& desktopServices()
{
    static DesktopServices desktop;
    return desktop;
}

SystemServices& systemServices()
{
    return g_installed ? *g_installed : desktopServices();
}

ScopedSystemServices::ScopedSystemServices(SystemServices& services) : installed_(&services), replaced_(g_installed)
{
    g_installed = installed_;
}

ScopedSystemServices::~ScopedSystemServices()
{
    // Ending out of order would leave the later installation pointing at
    // services that are gone.
    if (g_installed != installed_)
        qFatal("System services were removed while others installed after them were still in use");
    g_installed = replaced_;
}

SystemServices& ScopedSystemServices::replaced() const
{
    return replaced_ ? *replaced_ : desktopServices();
}

} // namespace gui
