#pragma once

#include "gui/UnitDef.h"

namespace forms {

// Unit names of the two windows themselves.
inline constexpr const char* kMainWindow = "窗口_启动窗口";
inline constexpr const char* kUpdateWindow = "窗口_更新窗口";

// The main window: 860 by 486, every unit, the six hidden pop-up menus.
const gui::WindowDef& mainWindowDefinition();
// The update window: 386 by 144.
const gui::WindowDef& updateWindowDefinition();

} // namespace forms
