/*
 * Runs the address tile: a click starts the lookup, and its found or failed signal comes back
 * through showLookup, which either shows a balloon or reveals the address and offers to copy it.
 * The constructor only registers the clicks; attach must follow before an answer can be shown,
 * since it sets the form and connects the signals. The port is read from its edit box each time a
 * text is built and is not stored here.
 */
#include "app/AddressTilePage.h"

#include "app/Balloon.h"
#include "app/Clipboard.h"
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
#include "web/PublicAddressLookup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using forms::kAddressLabel;
using forms::kCopyAddressButton;
using forms::kGetAddressLink;
using forms::kRefreshAddressButton;
using forms::kServerPortEdit;

AddressTilePage::AddressTilePage(gui::EventRegistry& registry, PublicAddressLookup& lookup) : lookup_(lookup)
{
    registry.on(kGetAddressLink, gui::ev::LeftDown, [this] { startLookup(); });
    registry.on(kRefreshAddressButton, gui::ev::Click, [this] { startLookup(); });
    registry.on(kCopyAddressButton, gui::ev::Click, [this] { copyServerAddress(); });
}

void AddressTilePage::attach(gui::Form& form)
{
    form_ = &form;
    // With this page as the context object, Qt drops both connections when the page is destroyed,
    // so a late answer cannot reach a page that is gone.
    connect(&lookup_, &PublicAddressLookup::found, this, [this](const QString& address) { showLookup(address); });
    connect(&lookup_, &PublicAddressLookup::failed, this, [this] { showLookup(std::nullopt); });
}

void AddressTilePage::startLookup()
{
    lookup_.start();
}

void AddressTilePage::showLookup(const std::optional<QString>& answer)
{
    if (!form_)
        return;
    if (!answer) {
        ShowBalloon(kAddressBalloonTitle, kAddressLookupFailedText, static_cast<BalloonIcon>(kAddressLookupFailedKind));
        return;
    }
    const QString address = *answer;
    gui::Form& form = *form_;
    gui::showFittedText(form[kAddressLabel], address);
    form[kGetAddressLink]->hide();
    form[kAddressLabel]->show();
    form[kRefreshAddressButton]->show();
    form[kCopyAddressButton]->show();

    gui::MessageRequest question;
    question.owner = form.window();
    question.text = CopyAddressQuestion(address, form[kServerPortEdit]->text());
    question.buttons = gui::MsgButtons::YesNo;
    question.icon = gui::MsgIcon::Question;
    // The window may be gone by the time the question is answered.
    const QPointer<gui::Form> asked(form_);
    // The box must return before `asked` is tested. From here on only locals are used, not `form`
    // or `form_`, because the page may have gone with the window.
    if (gui::messageBox(question) != gui::MsgResult::Yes || !asked)
        return;
    // The port may have been changed while the question was open.
    CopyTextToClipboard(ServerAddressText(address, (*asked)[kServerPortEdit]->text()));
}

void AddressTilePage::copyServerAddress()
{
    if (!form_)
        return;
    // The label may show a shortened address, so the full one is fetched through wholeText.
    CopyTextToClipboard(ServerAddressText(gui::wholeText((*form_)[kAddressLabel]), (*form_)[kServerPortEdit]->text()));
    ShowBalloon(kAddressBalloonTitle, kAddressCopiedText, static_cast<BalloonIcon>(kAddressCopiedKind));
}
