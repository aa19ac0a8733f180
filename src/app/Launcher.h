#pragma once

#include "app/AppContext.h"

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// Loading and unloading the main window, which lives in the program's context
// (AppContext) with its registry and pages.
namespace app {

// The main window's handler registry, while the window is loaded.
gui::EventRegistry& registry();

// Builds the main window from its definition with every handler bound, shows it
// and fires its "created" event. Returns the window's form.
gui::Form* LoadMainWindow();
// Destroys the main window (tests start each case with a fresh window).
void UnloadMainWindow();

} // namespace app
