#pragma once

#include "desktop/UsageSampler.h"

class AboutPage;

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The processor and memory load in the status bar, read at every tick of
// 时钟_使用率 (every two seconds from the window's creation); the memory text
// also on the About page while that page is shown.
class UsageMonitor {
public:
    UsageMonitor(gui::EventRegistry& registry, AboutPage& about);
    UsageMonitor(const UsageMonitor&) = delete;
    UsageMonitor& operator=(const UsageMonitor&) = delete;

    void attach(gui::Form& form);

    // One reading: "CPU:n%" in section 2 and "RAM:n%" in section 3 of the
    // status bar, and the memory text on the About page when it is the current
    // page. The processor load is measured since the previous tick.
    void showCpuRamUsage();

private:
    gui::Form* form_ = nullptr;
    AboutPage& about_;
    // The previous processor sample belongs to the window whose timer takes
    // it: a new window measures afresh. Every tick runs on the window's
    // thread, so one reading never overlaps the next.
    UsageSampler sampler_;
};
