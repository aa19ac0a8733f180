/*
 * Hands the text unchanged to the gui layer's clipboard function.
 */
#include "app/Clipboard.h"

#include "gui/Interaction.h"

void CopyTextToClipboard(const QString& text)
{
    gui::setClipboardText(text);
}
