#pragma once

#include "desktop/OsInfoObject.h"

#include <optional>

// Where the usage monitor and the About page read the system's figures: the
// running system, unless a test points them at a folder of sample files.
const OsInfoSources& SystemSources();

namespace testing {
// Reads the system figures from these sources; std::nullopt goes back to the running system.
void setSystemSources(std::optional<OsInfoSources> sources);
} // namespace testing
