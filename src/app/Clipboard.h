#pragma once

#include <QString>

// Puts a text on the clipboard as Unicode text, for any part of the program.
void CopyTextToClipboard(const QString& text);
