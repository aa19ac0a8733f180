#include "app/FileManagerPage.h"

#include "app/DashboardCounts.h"
#include "app/Launcher.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/UnitEvent.h"
#include "gui/Form.h"
#include "gui/widgets/TabControl.h"
#include "app/LaunchSettings.h"

using namespace Qt::StringLiterals;
using namespace forms;
namespace ev = gui::ev;

namespace {
constexpr int kDashboardPage = 0;
constexpr int kLauncherSettingsPage = 6;
} // namespace

void OnMainTabChanged(int page)
{
    if (page == kDashboardPage) {
        RefreshDashboardCounts();
    } else if (page == kLauncherSettingsPage) {
        FillCoreList();
        FillJavaList();
    }
}

void InstallFileManagerPageHandlers(gui::EventRegistry& r)
{
    r.on(kMainTabs, ev::PageChanged, [] {
        if (gui::Form* f = app::mainForm())
            OnMainTabChanged(f->tab(u"选择夹_主要"_s)->currentIndex());
    });
}
