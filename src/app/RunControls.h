#pragma once

#include "desktop/BalloonIcon.h"
#include "desktop/TaskbarButton.h"

#include <QString>
#include <QtGlobal>

namespace gui {
class Form;
}

// The controls of the main window that show the state of a server run. Each
// pair of a button and its tray menu item is switched together.

inline constexpr quint32 kStatusLoadingColour = 0x0080FF;
inline constexpr quint32 kStatusOnlineColour = 0x80E000;
inline constexpr quint32 kStatusOfflineColour = 0x0000FF;

void SetServerStatus(gui::Form& form, const QString& caption, quint32 winColour);
void SetStartControlsEnabled(gui::Form& form, bool enabled);
void SetStopControlsEnabled(gui::Form& form, bool enabled);
// Idle: "重启服务器", enabled; under way: "正在进行重启", disabled.
void SetRestartControlsIdle(gui::Form& form, bool idle);
void SetCrashRestartLabel(gui::Form& form, const QString& text);
// Section 1 of the status bar of the main window: the program's messages, in
// turn (StatusLine.h). Nothing while there is no main window.
void ShowStatusMessage(const QString& text);
// A warning or error: it holds the section long enough to be read.
void ShowStatusWarning(const QString& text);
// A message that matters after its balloon has gone: the balloon and the
// status bar both show it (once, where the status bar stands in for the
// balloon); a warning or error icon makes it a warning there.
void ShowBalloonAndStatus(const QString& title, const QString& text, BalloonIcon icon);
// The taskbar button's progress state; false where the desktop offers no
// taskbar list.
bool SetTaskbarProgressState(TaskbarState state);
