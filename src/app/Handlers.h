#pragma once

namespace gui {
class EventRegistry;
}

// Binds every handler of the program to its unit and event. Each part of the
// program adds its own installer here.
void InstallAllHandlers(gui::EventRegistry& registry);
