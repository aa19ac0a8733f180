#pragma once

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The program's windows and its one handler registry. Handlers of every part of
// the program reach the main window's units through mainForm().
namespace app {

gui::EventRegistry& registry();
// The main window; nullptr before it is loaded and after it is gone.
gui::Form* mainForm();

// Builds the main window from its definition with every handler bound, shows it
// and fires its "created" event. Returns the window's form.
gui::Form* LoadMainWindow();
// Destroys the main window (tests start each case with a fresh window).
void UnloadMainWindow();

} // namespace app
