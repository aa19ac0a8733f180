#include "app/AboutPage.h"

#include "app/MainWindowPages.h"
#include "app/SystemSources.h"
#include "desktop/AboutPageTexts.h"
#include "desktop/OsInfoObject.h"
#include "forms/MainWindowUnits.h"
#include "gui/Form.h"
#include "gui/widgets/TabControl.h"
#include "web/UpdateInfo.h"

#include <QLabel>

void ShowAboutText(QLabel* label, const QString& text)
{
    if (!label)
        return;
    // The value labels have room for a Windows edition name; a distribution's
    // name with its kernel release often needs more. Cut it visibly and keep
    // the whole text at hand.
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, label->width());
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
}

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
    ShowAboutText(f[forms::kAboutUserNameLabel], texts.userName);
    ShowAboutText(f[forms::kAboutAppVersionLabel], texts.appVersion);
    ShowAboutText(f[forms::kAboutOfficialVersionLabel], texts.officialVersion);
    ShowAboutText(f[forms::kAboutSystemLabel], texts.systemText);
    ShowAboutText(f[forms::kAboutMemoryLabel], texts.memoryText);
}

void AboutPage::showMemoryWhileShown(const QString& memory)
{
    if (!form_)
        return;
    const gui::TabControl* tabs = (*form_)[forms::kMainTabs];
    if (tabs && tabs->currentIndex() == kAboutPage)
        ShowAboutText((*form_)[forms::kAboutMemoryLabel], memory);
}

void FillAboutPage(gui::Form& form)
{
    MainWindowPages* pages = app::pages();
    if (pages && pages->about && pages->about->form() == &form)
        pages->about->fillAboutPage();
}
