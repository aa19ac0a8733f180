#pragma once

#include <QString>
#include <QtGlobal>

// The controls of the main window that show the state of a server run. Each
// pair of a button and its tray menu item is switched together.

inline constexpr quint32 kStatusLoadingColour = 0x0080FF;
inline constexpr quint32 kStatusOnlineColour = 0x80E000;
inline constexpr quint32 kStatusOfflineColour = 0x0000FF;

void SetServerStatus(const QString& caption, quint32 winColour);
void SetStartControlsEnabled(bool enabled);
void SetStopControlsEnabled(bool enabled);
// Idle: "重启服务器", enabled; under way: "正在进行重启", disabled.
void SetRestartControlsIdle(bool idle);
bool RestartControlsIdle();
void SetCrashRestartLabel(const QString& text);
// Section 1 of the status bar: the program's messages.
void ShowStatusMessage(const QString& text);
// A message that matters after its balloon has gone: the balloon (kind as for
// ShowBalloon) and the status bar both show it.
void ShowBalloonAndStatus(const QString& title, const QString& text, int kind);
// The taskbar button's progress state (0 none, 1 indeterminate, 4 error); false
// where the desktop offers no taskbar list.
bool SetTaskbarProgressState(int state);
