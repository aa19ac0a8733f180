#pragma once

#include "runtime/ConsoleColouring.h"

#include <QString>
#include <QStringList>

// Shows lines of server output in the console box. This is the one place where
// the output goes through its rules: players followed from the server's own
// words, then the text translated into Chinese and coloured by keyword.
// `lineEnded` is false for a last piece whose line has not ended yet. The lines
// come without colour sequences.
void ShowConsoleLines(const QStringList& lines, bool lineEnded);

// Appends text to the console box in the console's styles. Every append to the
// console box, from anywhere in the program, goes through here.
void ColourConsoleText(const QString& text);

// The keyword table in use: rebuilt when colouring is switched, not per read.
ConsoleKeywordTable& ConsoleKeywordStyles();
void RebuildConsoleKeywordStyles(bool enabled);
