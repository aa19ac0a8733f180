#pragma once

#include "desktop/OsInfoObject.h"

#include <optional>

// What tests set before the program's objects are built, in one place: the
// timings that would keep a test waiting and the sources of the system's
// figures. The program itself runs with the defaults.
struct TestSettings {
    // How long a warning holds the status line; 0: the program's own time.
    int statusHoldMs = 0;
    // The update window's pause before it goes on; negative: the program's own.
    int updatePauseMs = -1;
    // Where the system's figures are read; nothing: the running system.
    std::optional<OsInfoSources> systemSources;
};

TestSettings& ProgramTestSettings();
