#pragma once

namespace gui {
class EventRegistry;
}

// The tray menu's window items.
void ShowMainWindow();
void HideMainWindow();
void InstallTrayMenuHandlers(gui::EventRegistry& registry);
