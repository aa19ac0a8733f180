#pragma once

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The processor and memory load in the status bar, read at every tick of
// 时钟_使用率 (every two seconds from the window's creation); the memory text
// also on the About page while that page is shown.

// One reading: "CPU:n%" in section 2 and "RAM:n%" in section 3 of the status
// bar, and the memory text on the About page when it is the current page.
// The processor load is measured since the previous tick of the same window.
void ShowCpuRamUsage(gui::Form& form);
void OnUsageTimer(gui::Form& form);

void InstallUsageMonitorHandlers(gui::EventRegistry& registry);
