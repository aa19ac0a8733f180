#include "app/AddressTile.h"

#include "app/Balloon.h"
#include "app/Clipboard.h"
#include "app/Launcher.h"
#include "app/WebServices.h"
#include "desktop/BalloonIcon.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/ShownText.h"
#include "gui/widgets/FormWindow.h"
#include "gui/widgets/Hyperlink.h"
#include "gui/widgets/PictureButton.h"
#include "web/PublicAddress.h"

#include <QLabel>
#include <QLineEdit>

using forms::kAddressLabel;
using forms::kCopyAddressButton;
using forms::kGetAddressLink;
using forms::kRefreshAddressButton;
using forms::kServerPortEdit;

void OnGetIpLink()
{
    StartIpLookupThread();
}

void StartIpLookupThread()
{
    if (WebServices* web = Web())
        web->addressLookup.start();
}

void LookUpPublicIp(const std::optional<QString>& address)
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    if (!address) {
        ShowBalloon(kAddressBalloonTitle, kAddressLookupFailedText, static_cast<BalloonIcon>(kAddressLookupFailedKind));
        return;
    }
    gui::Form& form = *f;
    gui::showFittedText(form[kAddressLabel], *address);
    form[kGetAddressLink]->hide();
    form[kAddressLabel]->show();
    form[kRefreshAddressButton]->show();
    form[kCopyAddressButton]->show();

    gui::MessageRequest question;
    question.owner = form.window();
    question.text = CopyAddressQuestion(*address, form[kServerPortEdit]->text());
    question.buttons = gui::MsgButtons::YesNo;
    question.icon = gui::MsgIcon::Question;
    if (gui::messageBox(question) != gui::MsgResult::Yes)
        return;
    // The port may have been changed while the question was open.
    if (gui::Form* now = app::mainForm())
        CopyTextToClipboard(ServerAddressText(*address, (*now)[kServerPortEdit]->text()));
}

void CopyServerAddress()
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    CopyTextToClipboard(ServerAddressText(gui::wholeText((*f)[kAddressLabel]), (*f)[kServerPortEdit]->text()));
    ShowBalloon(kAddressBalloonTitle, kAddressCopiedText, static_cast<BalloonIcon>(kAddressCopiedKind));
}

void InstallAddressTileHandlers(gui::EventRegistry& r)
{
    r.on(kGetAddressLink, gui::ev::LeftDown, [] { OnGetIpLink(); });
    r.on(kRefreshAddressButton, gui::ev::Click, [] { StartIpLookupThread(); });
    r.on(kCopyAddressButton, gui::ev::Click, [] { CopyServerAddress(); });
}
