/*
 * Returns the sources a test has set, or else one default-constructed set that lasts for the whole
 * run.
 */
#include "app/SystemSources.h"

#include "app/TestSettings.h"

namespace {

std::optional<OsInfoSources>& overridden()
{
    return ProgramTestSettings().systemSources;
}

} // namespace

const OsInfoSources& SystemSources()
{
    static const OsInfoSources running;
    return overridden() ? *overridden() : running;
}

namespace testing {

void setSystemSources(std::optional<OsInfoSources> sources)
{
    overridden() = std::move(sources);
}

} // namespace testing
