#pragma once

#include <QObject>
#include <QtGlobal>

#include <memory>

class HttpClient;
class QWidget;
class ServerRun;
struct UpdateMessage;

namespace gui {
class EventRegistry;
class Form;
enum class MsgButtons;
enum class MsgResult;
} // namespace gui

// The self-update: the update window shows the download of the version the
// update check found, its check, and the start of the new program. Only a
// file whose MD5 matched is ever started, and only while no server runs (the
// launcher ends then); every other ending removes what was downloaded, except
// a checked file, brings the main window back and keeps the launcher running.
// The main window stays hidden while the update window is open.
//
// The page owns the update window and its download while they are open; they
// end with the update, or with the main window at the latest.
class SelfUpdatePage : public QObject {
public:
    // The pause between download, check and start, unless set otherwise.
    static constexpr int kPauseMs = 2000;

    SelfUpdatePage(gui::EventRegistry& registry, HttpClient& client, const ServerRun& run);
    ~SelfUpdatePage() override;

    void attach(gui::Form& form);

    // The dashboard's "下载更新" link: hides the main window and opens the
    // update window. Refused while a server runs, which the launcher would
    // leave behind.
    void openUpdateWindow();
    // The update window's created event: its size is fixed, its heading names
    // the version, and the download starts.
    void onUpdateWindowCreated();
    void downloadUpdate();
    // After every piece of the transfer: the bar and the progress text.
    void showProgress(qint64 total, qint64 done);
    // The cancel button, closing the update window, and the end of a failed
    // download: the part file goes, the main window comes back, the update
    // window closes. Refused once the file is being checked.
    void cancelUpdate();

    // Whether the update window is open.
    bool running() const { return session_ != nullptr; }
    // The update window's form while it is open.
    gui::Form* updateWindow() const;


private:
    class Session;

    QWidget* messageOwner() const;
    gui::MsgResult showUpdateMessage(const UpdateMessage& message, gui::MsgButtons buttons);
    void endUpdate();
    void afterPause(void (SelfUpdatePage::*step)());
    void onTransferComplete();
    void showChecking();
    void checkDownloadedFile();
    void startNewVersion();
    void onDownloadFailed(const UpdateMessage& message);

    gui::EventRegistry& registry_;
    HttpClient& client_;
    const ServerRun& run_;
    gui::Form* form_ = nullptr;
    std::unique_ptr<Session> session_;
};
