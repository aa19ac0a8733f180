#pragma once

#include "web/UpdateDownload.h"

#include <QObject>
#include <QtGlobal>

#include <memory>

class HttpClient;

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The self-update: the update window shows the download of the version the
// update check found, its check, and the start of the new program. Only a
// file whose MD5 matched is ever started, and only while no server runs (the
// launcher ends then); every other ending removes what was downloaded, except
// a checked file, brings the main window back and keeps the launcher running.
// The main window stays hidden while the update window is open.

// The update window and its download, while the window is open.
class SelfUpdateSession : public QObject {
public:
    explicit SelfUpdateSession(HttpClient& client);
    ~SelfUpdateSession() override;

    UpdateDownload download;
    std::unique_ptr<gui::Form> window;
    // The transfer is complete: the check runs and can no longer be cancelled.
    bool checking = false;
};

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

void InstallSelfUpdateHandlers(gui::EventRegistry& registry);

namespace testing {
// The pauses between download, check and start (2000 ms unless set).
void setUpdatePauseMs(int milliseconds);
} // namespace testing
