#pragma once

#include <QtGlobal>

namespace gui {
class Form;
} // namespace gui

// The self-update as the main window's self-update page runs it
// (SelfUpdatePage). Without a main window these do nothing.

// The dashboard's "下载更新" link: hides the main window and opens the update
// window. Refused while a server runs, which the launcher would leave behind.
void OnUpdateLink();
// The update window's created event: its size is fixed, its heading names the
// version, and the download starts.
void OnUpdateWindowCreated();
void DownloadUpdate();
// After every piece of the transfer: the bar and the progress text.
void OnUpdateProgress(qint64 total, qint64 done, qint64 elapsed, qint64 received);
// The cancel button, closing the update window, and the end of a failed
// download: the part file goes, the main window comes back, the update window
// closes.
void CancelUpdate();
// Whether the update window is open.
bool SelfUpdateRunning();
// The update window's form while it is open.
gui::Form* UpdateWindowForm();

namespace testing {
// The pauses between download, check and start (2000 ms unless set), for the
// update of the main window there is and those of windows built later.
void setUpdatePauseMs(int milliseconds);
} // namespace testing
