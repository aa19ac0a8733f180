#include "app/UpdateCheckPage.h"

#include "app/Balloon.h"
#include "app/ConsoleOutput.h"
#include "desktop/BalloonIcon.h"
#include "desktop/LogonUserName.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/ShownText.h"
#include "gui/widgets/FormWindow.h"
#include "gui/widgets/Hyperlink.h"
#include "gui/widgets/PictureButton.h"
#include "web/UpdateInfo.h"
#include "web/VersionCheck.h"
#include "web/VersionData.h"

#include <QLabel>

using namespace Qt::StringLiterals;

UpdateCheckPage::UpdateCheckPage(gui::EventRegistry& registry, VersionCheck& check) : check_(check)
{
    registry.on(forms::kUpdateLogButton, gui::ev::Click, [this] { showUpdateLog(); });
}

void UpdateCheckPage::attach(gui::Form& form)
{
    form_ = &form;
    connect(&check_, &VersionCheck::finished, this, [this] { applyUpdateCheck(); });
}

void UpdateCheckPage::checkForUpdate()
{
    check_.start(UpdateInfo().LocalVersion);
}

void UpdateCheckPage::applyUpdateCheck()
{
    if (!form_)
        return;
    const std::optional<UpdateInfoRecord>& checked = check_.record();
    if (checked) {
        UpdateInfo() = *checked;
        QString greeting = UpdateGreetingText(*checked);
        // The console's next text starts on a line of its own.
        if (!greeting.endsWith(u"\r\n"_s))
            greeting += u"\r\n"_s;
        ColourConsoleText(greeting);
    }

    const UpdateDecision decision = DecideUpdate(checked, GetLogonUserName());
    ShowBalloon(decision.balloonTitle, decision.balloonText, static_cast<BalloonIcon>(decision.balloonKind));
    gui::Form& form = *form_;
    // A failed check takes away nothing an earlier one offered: only the
    // label's caption tells of it.
    if (decision.outcome != UpdateOutcome::Failed) {
        form[forms::kUpdateLink]->setVisible(decision.showUpdateLink);
        form[forms::kUpdateLogButton]->setVisible(decision.showUpdateLogButton);
        form[forms::kVersionTileLabel]->setVisible(decision.showVersionLabel);
    }
    if (decision.versionLabelCaption)
        gui::showFittedText(form[forms::kVersionTileLabel], *decision.versionLabelCaption);
    if (decision.officialVersionCaption)
        gui::showFittedText(form[forms::kAboutOfficialVersionLabel], *decision.officialVersionCaption);
}

void UpdateCheckPage::showUpdateLog()
{
    gui::MessageRequest box;
    box.owner = form_ ? form_->window() : nullptr;
    box.title = kUpdateLogBoxTitle;
    box.text = UpdateLogBoxText(UpdateInfo());
    box.icon = gui::MsgIcon::Information;
    gui::messageBox(box);
}
