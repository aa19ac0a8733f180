#pragma once

#include <QDateTime>
#include <QString>

// Ending server runs and starting them again.

// Orderly stop: crash restart off for this end, then "stop" to the server.
void StopServer();
// Ends the child at once after the user confirmed.
void ForceKillServer();
// Stop, wait for the end, start again; refused while the server is not online.
void RestartServer();
// The tick of 重启时钟 during a restart.
void TickRestartTimer();
// The end of a run that no other follows by itself (the run controller has
// decided so): the taskbar button shows no progress any more.
void OnServerStopped();
void OnCrashRestartToggled();

// "2020年7月20日20时5分": date, then the time without its trailing zero parts.
QString StopTimeText(const QDateTime& when);

// Thumbnail buttons of the taskbar preview, where the desktop offers them.
void SetUpThumbnailButtons();
void OnThumbnailButtonClick(int buttonId);
