#pragma once

namespace gui {
class EventRegistry;
}

// Binds the task page: the editor, the list's menu, the timer and the save on close.
void InstallScheduledTaskHandlers(gui::EventRegistry& registry);
