#include "app/ServerIconControls.h"
#include "app/ServerStart.h"

#include "app/Balloon.h"
#include "app/UserMessages.h"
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

bool askToDelete(gui::Form& form)
{
    gui::MessageRequest box;
    box.owner = form.window();
    box.title = QString::fromUtf16(kServerIconQuestionTitle);
    box.text = QString::fromUtf16(kServerIconQuestion);
    box.buttons = gui::MsgButtons::YesNo;
    box.icon = gui::MsgIcon::Warning;
    return gui::messageBox(box) == gui::MsgResult::Yes;
}

} // namespace

void ShowServerIconState(gui::Form& form)
{
    showState(form, CurrentServerIconState(ServerFolder()));
}

void ChooseServerIcon(gui::Form& form)
{
    gui::FileDialogUnit* dialog = form[forms::kFileDialog];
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
    showState(form, ServerIconStateFor(true, choice.bytes));
}

void DeleteServerIcon(gui::Form& form)
{
    if (refusedWhileOnline())
        return;
    if (EntryExists(ServerIconPath(ServerFolder())) && !askToDelete(form))
        return;
    // The server may have come online while the question was open.
    if (refusedWhileOnline())
        return;
    const ServerIconRemoval removal = RemoveServerIcon(ServerFolder());
    if (removal == ServerIconRemoval::Removed)
        ShowBalloon(kNoticeTitle, ServerIconRemovalText(removal), BalloonInformation);
    else
        warn(ServerIconRemovalText(removal));
    ShowServerIconState(form);
}

void InstallServerIconHandlers(gui::EventRegistry& r)
{
    r.on(forms::kAddServerIconButton, gui::ev::Click, [](gui::Form& f) { ChooseServerIcon(f); });
    r.on(forms::kDeleteServerIconButton, gui::ev::Click, [](gui::Form& f) { DeleteServerIcon(f); });
}
