/*
 * Refreshes whichever main page comes to the front and runs the three views of the file-manager
 * page. Links, the refresh button, loading and the tab change all end in fillView, which has the
 * plugin list, the mod list or the tree list its content again. The chosen view and the
 * tree-button box are written to the settings when the user changes them, and load applies them
 * again. attach has to come before load, refresh and the tab handler, which use the form
 * unchecked.
 */
#include "app/FileManagerPage.h"
#include "app/AppContext.h"

#include "app/AboutPage.h"
#include "app/DashboardCounts.h"
#include "app/DirectoryTree.h"
#include "app/LaunchSettings.h"
#include "app/ModuleListPage.h"
#include "app/Notices.h"
#include "files/ModuleList.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/UnitEvent.h"
#include "gui/Form.h"
#include "gui/widgets/ListView.h"
#include "gui/widgets/TabControl.h"
#include "app/SettingWrites.h"
#include "config/LauncherSettings.h"
#include "app/ServerPropertiesPage.h"
#include "app/StatusLine.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;
using namespace forms;
namespace ev = gui::ev;

namespace {

// These values are tab indexes of the main tab control, so moving a tab means changing them here.
enum MainPage {
    kDashboardPage = 0,
    kPropertiesPage = 2,
    kFilesPage = 3,
    kLauncherSettingsPage = 6,
    kResourcesPage = 7,
};

// The view numbers serve both as inner tab indexes and as the stored setting. Changing one would
// give settings already saved another meaning.
constexpr int kPluginsView = 0;
constexpr int kModsView = 1;

} // namespace

FileManagerPage::FileManagerPage(gui::EventRegistry& r, ModuleListPage& plugins, ModuleListPage& mods,
                                 DirectoryTree& tree)
    : plugins_(plugins), mods_(mods), tree_(tree)
{
    r.on(forms::kMainTabs, gui::ev::PageChanged, [this] { onMainTabChanged(); });
    r.on(forms::kRefreshFilesButton, gui::ev::Click, [this] { refresh(); });
    r.on(forms::kPluginsPageLink, ev::LeftDown, [this] { showView(kPluginsView); });
    r.on(forms::kModsPageLink, ev::LeftDown, [this] { showView(kModsView); });
    r.on(forms::kTreePageLink, ev::LeftDown, [this] { showView(kFileManagerTreePage); });
    r.on(forms::kTreeButtonsBox, ev::Click, [this] { writeTreeButtons(); });
}

void FileManagerPage::attach(gui::Form& form)
{
    form_ = &form;
}

// Section 1 of the status bar as the window definition gives it.
void FileManagerPage::showWelcomeHint()
{
    // Index 1 needs at least two items in the definition; with fewer, or without a definition,
    // nothing is posted.
    const gui::Unit* bar = form_->unit(forms::kStatusBar.text());
    if (bar && bar->def && bar->def->items.size() > 1)
        StatusLineOf(*form_).post(QString::fromUtf8(bar->def->items[1]), StatusKind::Information);
}

// Lists the view's folder again and shows it; the empty view shows nothing.
void FileManagerPage::fillView(int view)
{
    switch (view) {
    case kPluginsView: plugins_.show(); break;
    case kModsView: mods_.show(); break;
    case kFileManagerTreePage: tree_.reload(); break;
    default: break;
    }
}

void FileManagerPage::refresh()
{
    fillView((*form_)[forms::kFileTabs]->currentIndex());
}

void FileManagerPage::load()
{
    gui::Form& f = *form_;
    const bool treeButtons = ReadSetting(setting::kFileTreeFold);
    f[forms::kDirectoryTree]->setExpandButtons(treeButtons);
    f[forms::kTreeButtonsBox]->setChecked(treeButtons);

    // The tab is set before the fill, because the fill may settle on another page: the tree's does
    // so through ShowFileManagerView. Nothing is written back here.
    const int view = ReadSetting(setting::kFilePage);
    f[forms::kFileTabs]->setCurrentIndex(view);
    // A stored empty view loads as the plugins view does.
    fillView(view == kFileManagerEmptyPage ? kPluginsView : view);
}

void FileManagerPage::showView(int view)
{
    if (!form_)
        return;
    gui::Form& f = *form_;
    // The box acts only on the tree, so it is hidden in the other views.
    f[forms::kTreeButtonsBox]->setVisible(view == kFileManagerTreePage);
    // The tab is not set here; that is left to the fill. What is stored next is the view asked
    // for, not the tab the fill ends on.
    fillView(view);
    WriteSetting(setting::kFilePage, view);
}

void FileManagerPage::writeTreeButtons()
{
    if (!form_)
        return;
    // The tree changes at once and the same value is stored, so load gives the tree and the box
    // one common state.
    const bool on = (*form_)[forms::kTreeButtonsBox]->isChecked();
    (*form_)[forms::kDirectoryTree]->setExpandButtons(on);
    WriteSetting(setting::kFileTreeFold, on);
}

void FileManagerPage::onMainTabChanged()
{
    gui::Form& form = *form_;
    switch (form[forms::kMainTabs]->currentIndex()) {
    case kDashboardPage:
        RefreshDashboardCounts();
        RotateTips();
        PickSlogan();
        break;
    case kPropertiesPage:
        LoadServerProperties(form);
        break;
    case kFilesPage: {
        QCheckBox* treeButtons = form[forms::kTreeButtonsBox];
        treeButtons->setVisible(false);
        // Decided from the inner tab as it stands before refresh, which reads the same index to
        // choose what to fill.
        if (form[forms::kFileTabs]->currentIndex() == kFileManagerTreePage)
            treeButtons->setVisible(true);
        refresh();
        break;
    }
    case kLauncherSettingsPage:
        FillCoreList();
        FillJavaList();
        break;
    case kResourcesPage: showWelcomeHint(); break;
    case kAboutPage:
        FillAboutPage(form);
        break;
    // Pages without a case are left as they are.
    default:
        break;
    }
}
