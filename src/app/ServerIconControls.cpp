#include "app/ServerIconControls.h"
#include "app/ServerStart.h"
#include "app/MainWindowPages.h"

#include "app/Balloon.h"
#include "app/UserMessages.h"
#include "core/RegularFile.h"
#include "core/ProgramFolder.h"
#include "desktop/BalloonIcon.h"
#include "files/DirectoryEntries.h"
#include "files/ServerIcon.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/ShellOpen.h"
#include "gui/widgets/FileDialogUnit.h"
#include "gui/widgets/FormWindow.h"
#include "gui/widgets/PictureBox.h"

#include <QImage>
#include <QPushButton>

namespace {

void showState(gui::Form& form, const ServerIconState& state)
{
    form[forms::kDeleteServerIconButton]->setEnabled(state.deleteEnabled);
    form[forms::kServerIconPicture]->setPicture(state.hasIcon ? QImage::fromData(state.picture) : QImage());
    form[forms::kAddServerIconButton]->setText(state.addCaption);
}

void warn(const QString& text)
{
    ShowBalloon(kNoticeTitle, text, BalloonWarning);
}

// Deleting is refused while the server is online.
bool refusedWhileOnline()
{
    const auto refusal = RefuseServerIconDeletion(ServerOnline());
    if (refusal)
        warn(*refusal);
    return refusal.has_value();
}

} // namespace

ServerIconControls::ServerIconControls(gui::EventRegistry& r)
{
    r.on(forms::kAddServerIconButton, gui::ev::Click, [this] { choose(); });
    r.on(forms::kDeleteServerIconButton, gui::ev::Click, [this] { remove(); });
}

void ServerIconControls::attach(gui::Form& form)
{
    form_ = &form;
}

bool ServerIconControls::askToDelete()
{
    gui::MessageRequest box;
    box.owner = form_->window();
    box.title = QString::fromUtf16(kServerIconQuestionTitle);
    box.text = QString::fromUtf16(kServerIconQuestion);
    box.buttons = gui::MsgButtons::YesNo;
    box.icon = gui::MsgIcon::Warning;
    return gui::messageBox(box) == gui::MsgResult::Yes;
}

void ServerIconControls::showCurrent()
{
    showState(*form_, CurrentServerIconState(ServerFolder()));
}

void ServerIconControls::choose()
{
    gui::FileDialogUnit* dialog = (*form_)[forms::kFileDialog];
    dialog->title = QString();
    dialog->filter = ConvertDialogFilter(QString::fromUtf16(kServerIconDialogFilter));
    const QString chosen = dialog->chooseFile();
    if (chosen.isEmpty())
        return;
    const ServerIconChoice choice = ReadServerIconChoice(chosen);
    if (!choice.accepted) {
        warn(choice.error);
        return;
    }
    if (!SaveServerIcon(ServerFolder(), choice.bytes)) {
        warn(QString::fromUtf16(kServerIconSaveFailedText));
        return;
    }
    ShowBalloon(kNoticeTitle, QString::fromUtf16(kServerIconAddedText), BalloonInformation);
    showState(*form_, ServerIconStateFor(true, choice.bytes));
}

void ServerIconControls::remove()
{
    if (refusedWhileOnline())
        return;
    if (EntryExists(ServerIconPath(ServerFolder())) && !askToDelete())
        return;
    // The server may have come online while the question was open.
    if (refusedWhileOnline())
        return;
    const ServerIconRemoval removal = RemoveServerIcon(ServerFolder());
    if (removal == ServerIconRemoval::Removed)
        ShowBalloon(kNoticeTitle, ServerIconRemovalText(removal), BalloonInformation);
    else
        warn(ServerIconRemovalText(removal));
    showCurrent();
}

void ShowServerIconState()
{
    if (ServerIconControls* icon = app::page(&MainWindowPages::serverIcon))
        icon->showCurrent();
}
