#include "app/UsageMonitor.h"

#include "app/AboutPage.h"
#include "app/SystemSources.h"
#include "desktop/UsageSampler.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/ShownText.h"
#include "gui/widgets/StatusBar.h"
#include "gui/widgets/TabControl.h"

#include <QPointer>

#include <optional>

namespace {

constexpr int kCpuSection = 2;
constexpr int kRamSection = 3;

// The previous processor sample belongs to the window whose timer takes it: a
// new window starts measuring afresh. Every tick runs on the window's thread,
// so one reading never overlaps the next.
QPointer<gui::Form> g_sampledForm;
std::optional<UsageSampler> g_sampler;

UsageSampler& samplerFor(gui::Form& form)
{
    if (g_sampledForm != &form || !g_sampler) {
        g_sampler.emplace(SystemSources());
        g_sampledForm = &form;
    }
    return *g_sampler;
}

} // namespace

void ShowCpuRamUsage(gui::Form& form)
{
    const UsageTexts usage = samplerFor(form).ReadUsage();
    if (gui::StatusBar* bar = form[forms::kStatusBar]) {
        bar->setSectionText(kCpuSection, usage.cpu);
        bar->setSectionText(kRamSection, usage.ram);
    }
    const gui::TabControl* tabs = form[forms::kMainTabs];
    if (tabs && tabs->currentIndex() == kAboutPage) {
        gui::showFittedText(form[forms::kAboutMemoryLabel], usage.memory);
    }
}

void OnUsageTimer(gui::Form& form)
{
    ShowCpuRamUsage(form);
}

void InstallUsageMonitorHandlers(gui::EventRegistry& r)
{
    r.on(forms::kUsageTimer, gui::ev::Tick, [](gui::Form& form) { OnUsageTimer(form); });
}
