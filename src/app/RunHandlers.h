#pragma once

namespace gui {
class EventRegistry;
}

// Binds the handlers of the server run: start, stop, restart, commands,
// launch settings and start scripts.
void InstallServerRunHandlers(gui::EventRegistry& registry);
