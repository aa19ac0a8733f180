/*
 * Fills the value labels of the About page from the system sources and the update record, and does
 * nothing until attach has given it a window. A full fill builds all the texts anew on each call;
 * showMemoryWhileShown replaces the memory label alone, and only while the page is the selected
 * tab. FillAboutPage is the way in for callers that hold a form rather than the page.
 */
#include "app/AboutPage.h"

#include "app/MainWindowPages.h"
#include "app/SystemSources.h"
#include "desktop/AboutPageTexts.h"
#include "desktop/OsInfoObject.h"
#include "forms/MainWindowUnits.h"
#include "gui/Form.h"
#include "gui/ShownText.h"
#include "gui/widgets/TabControl.h"
#include "web/UpdateInfo.h"

#include <QLabel>

void AboutPage::attach(gui::Form& form)
{
    form_ = &form;
}

void AboutPage::fillAboutPage()
{
    if (!form_)
        return;
    const gui::Form& f = *form_;
    const OsInfoObject os(SystemSources());
    const UpdateInfoRecord& info = UpdateInfo();
    const AboutPageTexts texts = BuildAboutPageTexts(os, info.LocalVersion, info.LatestVersion);
    // The value labels have room for a Windows edition name; a distribution's
    // name with its kernel release often needs more, and is cut to fit.
    gui::showFittedText(f[forms::kAboutUserNameLabel], texts.userName);
    gui::showFittedText(f[forms::kAboutAppVersionLabel], texts.appVersion);
    gui::showFittedText(f[forms::kAboutOfficialVersionLabel], texts.officialVersion);
    gui::showFittedText(f[forms::kAboutSystemLabel], texts.systemText);
    gui::showFittedText(f[forms::kAboutMemoryLabel], texts.memoryText);
}

void AboutPage::showMemoryWhileShown(const QString& memory)
{
    if (!form_)
        return;
    const gui::TabControl* tabs = (*form_)[forms::kMainTabs];
    if (tabs && tabs->currentIndex() == kAboutPage)
        gui::showFittedText((*form_)[forms::kAboutMemoryLabel], memory);
}

void FillAboutPage(gui::Form& form)
{
    // The form is compared too, so a call for a window other than the attached one changes
    // nothing.
    AboutPage* about = app::page(&MainWindowPages::about);
    if (about && about->form() == &form)
        about->fillAboutPage();
}
