/*
 * Both public functions go through one helper, so every box here has the same caption, owner and
 * OK button, and only the icon differs.
 */
#include "app/UserMessages.h"

#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/widgets/FormWindow.h"

namespace {

void show(gui::Form& form, const QString& text, gui::MsgIcon icon)
{
    gui::MessageRequest box;
    // The owner comes from the form, so callers need a live one.
    box.owner = form.window();
    box.title = kMessageBoxCaption;
    box.text = text;
    box.buttons = gui::MsgButtons::Ok;
    box.icon = icon;
    gui::messageBox(box);
}

} // namespace

void ShowFailure(gui::Form& form, const QString& text)
{
    show(form, text, gui::MsgIcon::Warning);
}

void ShowPlainMessage(gui::Form& form, const QString& text)
{
    show(form, text, gui::MsgIcon::None);
}
