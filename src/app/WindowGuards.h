#pragma once

// Closing the launcher while a server runs would leave it running without
// control: the close box and the tray's exit item refuse it.

class QWidget;

// The warning that a server still runs (an OK box owned by `owner`).
void WarnServerRuns(QWidget* owner);
// The main window's may-close event: false keeps the window open.
bool GuardWindowClose();
// The tray menu item "退出软件".
void OnExitMenuClick();
