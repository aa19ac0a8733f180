#pragma once

#include "runtime/ConsolePipeline.h"

#include <QString>

// The console box of the main window, for every part of the program (the
// server run, the update check): nothing is shown while there is no window.

// Shows lines [from, to) of a batch of server output in the console box, as
// the rules have made them: translated into Chinese and coloured by keyword.
// `lineEnded` is false for the last line of the output when it has no line end.
void ShowConsoleLines(const ConsoleBatch& batch, qsizetype from, qsizetype to, bool lineEnded);
// Shows a line that has not ended yet as it stands, in the default style, until
// the next text appended to the box takes its place.
void ShowConsolePartial(const QString& text);
// Says below a line that it was longer than the launcher keeps of a line.
void ShowCutLineNote(qsizetype droppedBytes);

// Appends text to the console box in the console's styles. Every append to the
// console box, from anywhere in the program, goes through here.
void ColourConsoleText(const QString& text);

// The keyword table in use (kept with the program-wide objects and handed to
// the server run): rebuilt when colouring is switched, not per read.
void RebuildConsoleKeywordStyles(bool enabled);
