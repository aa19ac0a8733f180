#pragma once

#include <QString>
#include <QStringList>

// Shows lines of server output in the console box. This is the one place where
// the output goes through its rules: colour sequences removed, translated into
// Chinese, coloured by keyword. `lineEnded` is false for a last piece whose line
// has not ended yet.
void ShowConsoleLines(const QStringList& lines, bool lineEnded);

// Appends text to the console box in the console's styles. Every append to the
// console box, from anywhere in the program, goes through here.
void ColourConsoleText(const QString& text);
