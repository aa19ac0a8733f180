#pragma once

#include <QString>

// Puts the text on the clipboard, for the user to paste anywhere.
void CopyTextToClipboard(const QString& text);
