#include "app/FileManagerPage.h"

#include "app/AboutPage.h"
#include "app/DashboardCounts.h"
#include "app/Launcher.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/widgets/TabControl.h"
#include "app/LaunchSettings.h"
#include "app/ServerPropertiesPage.h"
#include "app/Notices.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int kDashboardPage = 0;
constexpr int kServerPropertiesPage = 2;
constexpr int kLauncherSettingsPage = 6;
} // namespace

void OnMainTabChanged(int page)
{
    if (page == kDashboardPage) {
        RefreshDashboardCounts();
        RotateTips();
        PickSlogan();
    } else if (page == kServerPropertiesPage) {
        if (gui::Form* f = app::mainForm())
            LoadServerProperties(*f);
    } else if (page == kLauncherSettingsPage) {
        FillCoreList();
        FillJavaList();
    } else if (page == kAboutPage) {
        if (gui::Form* f = app::mainForm())
            FillAboutPage(*f);
    }
}

void InstallFileManagerPageHandlers(gui::EventRegistry& r)
{
    r.on(u"选择夹_主要"_s, 2, [] {
        if (gui::Form* f = app::mainForm())
            OnMainTabChanged(f->tab(u"选择夹_主要"_s)->currentIndex());
    });
}
