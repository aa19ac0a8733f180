/*
 * Shows processor and memory load on each timer tick. The constructor ties the tick to
 * showCpuRamUsage(), which takes one reading and hands its texts to the status bar and the About
 * page.
 */
#include "app/UsageMonitor.h"

#include "app/AboutPage.h"
#include "app/SystemSources.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/widgets/StatusBar.h"

namespace {
constexpr int kCpuSection = 2;
constexpr int kRamSection = 3;
} // namespace

UsageMonitor::UsageMonitor(gui::EventRegistry& r, AboutPage& about) : about_(about), sampler_(SystemSources())
{
    r.on(forms::kUsageTimer, gui::ev::Tick, [this] { showCpuRamUsage(); });
}

void UsageMonitor::attach(gui::Form& form)
{
    form_ = &form;
}

void UsageMonitor::showCpuRamUsage()
{
    // Until attach() has given a window, a tick ends here and takes no reading.
    if (!form_)
        return;
    const UsageTexts usage = sampler_.ReadUsage();
    // Without a status bar the About page still gets its text.
    if (gui::StatusBar* bar = (*form_)[forms::kStatusBar]) {
        bar->setSectionText(kCpuSection, usage.cpu);
        bar->setSectionText(kRamSection, usage.ram);
    }
    about_.showMemoryWhileShown(usage.memory);
}
