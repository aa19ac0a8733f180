#pragma once

#include "desktop/BalloonIcon.h"
#include "desktop/TaskbarButton.h"

#include <QString>
#include <QtGlobal>

// How the program tells what a server run does: the status bar, the balloons
// and the taskbar button. The window's run controls are RunStatusPage's.

// Section 1 of the status bar of the main window: the program's messages, in
// turn (StatusLine.h). Nothing while there is no main window.
void ShowStatusMessage(const QString& text);
// A warning or error: it holds the section long enough to be read.
void ShowStatusWarning(const QString& text);
// A balloon's text there: a warning or error icon makes it a warning.
void ShowStatusOfBalloon(const QString& text, BalloonIcon icon);
// A message that matters after its balloon has gone: the balloon and the
// status bar both show it (once, where the status bar stands in for the
// balloon); a warning or error icon makes it a warning there.
void ShowBalloonAndStatus(const QString& title, const QString& text, BalloonIcon icon);
// The taskbar button's progress state; false where the desktop offers no
// taskbar list.
bool SetTaskbarProgressState(TaskbarState state);
