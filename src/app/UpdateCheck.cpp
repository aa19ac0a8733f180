#include "app/UpdateCheck.h"

#include "app/Balloon.h"
#include "app/Launcher.h"
#include "app/SelfUpdate.h"
#include "app/WebServices.h"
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
#include "app/ConsoleOutput.h"
#include "web/UpdateInfo.h"
#include "web/VersionData.h"

#include <QLabel>

using namespace Qt::StringLiterals;

void CheckForUpdate()
{
    if (WebServices* web = Web())
        web->versionCheck.start(UpdateInfo().LocalVersion);
}

void ApplyUpdateCheck()
{
    WebServices* web = Web();
    gui::Form* f = app::mainForm();
    if (!web || !f)
        return;
    const std::optional<UpdateInfoRecord>& checked = web->versionCheck.record();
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
    gui::Form& form = *f;
    form[forms::kUpdateLink]->setVisible(decision.showUpdateLink);
    form[forms::kUpdateLogButton]->setVisible(decision.showUpdateLogButton);
    form[forms::kVersionTileLabel]->setVisible(decision.showVersionLabel);
    if (decision.versionLabelCaption)
        gui::showFittedText(form[forms::kVersionTileLabel], *decision.versionLabelCaption);
    if (decision.officialVersionCaption)
        gui::showFittedText(form[forms::kAboutOfficialVersionLabel], *decision.officialVersionCaption);
}

void ShowUpdateLog()
{
    gui::Form* f = app::mainForm();
    gui::MessageRequest box;
    box.owner = f ? f->window() : nullptr;
    box.title = kUpdateLogBoxTitle;
    box.text = UpdateLogBoxText(UpdateInfo());
    box.icon = gui::MsgIcon::Information;
    gui::messageBox(box);
}

void InstallUpdateCheckHandlers(gui::EventRegistry& r)
{
    r.on(forms::kUpdateLink, gui::ev::LeftDown, [] { OnUpdateLink(); });
    r.on(forms::kUpdateLogButton, gui::ev::Click, [] { ShowUpdateLog(); });
}
