#include "app/AboutPage.h"

#include "app/SystemSources.h"
#include "desktop/AboutPageTexts.h"
#include "desktop/OsInfoObject.h"
#include "forms/MainWindowUnits.h"
#include "gui/Form.h"
#include "gui/ShownText.h"
#include "web/UpdateInfo.h"

#include <QLabel>

namespace {

// The value labels have room for a Windows edition name; a distribution's name
// with its kernel release often needs more, and is cut to fit.
void setLabel(const gui::Form& form, gui::TransparentLabelRef ref, const QString& text)
{
    gui::showFittedText(form[ref], text);
}

} // namespace

void FillAboutPage(gui::Form& form)
{
    const OsInfoObject os(SystemSources());
    const UpdateInfoRecord& info = UpdateInfo();
    const AboutPageTexts texts = BuildAboutPageTexts(os, info.LocalVersion, info.LatestVersion);
    setLabel(form, forms::kAboutUserNameLabel, texts.userName);
    setLabel(form, forms::kAboutAppVersionLabel, texts.appVersion);
    setLabel(form, forms::kAboutOfficialVersionLabel, texts.officialVersion);
    setLabel(form, forms::kAboutSystemLabel, texts.systemText);
    setLabel(form, forms::kAboutMemoryLabel, texts.memoryText);
}
