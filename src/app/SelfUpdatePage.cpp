#include "app/SelfUpdatePage.h"
#include "app/TestSettings.h"

#include "app/TrayMenu.h"
#include "app/WindowGuards.h"
#include "core/ProgramFolder.h"
#include "forms/MainWindowUnits.h"
#include "forms/UpdateWindowUnits.h"
#include "forms/WindowDefinitions.h"
#include "gui/EventRegistry.h"
#include "gui/ExitRoutines.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/ShellOpen.h"
#include "gui/ShownText.h"
#include "gui/widgets/FormWindow.h"
#include "runtime/ServerRun.h"
#include "web/AddressRules.h"
#include "web/UpdateDownload.h"
#include "web/UpdateInfo.h"
#include "web/UpdateTexts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Tests shorten it.
int PauseMs()
{
    const int set = ProgramTestSettings().updatePauseMs;
    return set >= 0 ? set : SelfUpdatePage::kPauseMs;
}

} // namespace

// The update window and its download, while the window is open.
class SelfUpdatePage::Session : public QObject {
public:
    explicit Session(HttpClient& client) : download(client) {}

    UpdateDownload download;
    std::unique_ptr<gui::Form> window;
    // The transfer is complete: the check runs and can no longer be cancelled.
    bool checking = false;
};

SelfUpdatePage::SelfUpdatePage(gui::EventRegistry& registry, HttpClient& client, const ServerRun& run)
    : registry_(registry), client_(client), run_(run)
{
    registry.on(forms::kUpdateLink, gui::ev::LeftDown, [this] { openUpdateWindow(); });
    registry.on(forms::kUpdateWindowUnit, gui::ev::Created, [this] { onUpdateWindowCreated(); });
    registry.on(forms::kCancelUpdateButton, gui::ev::Click, [this] { cancelUpdate(); });
}

SelfUpdatePage::~SelfUpdatePage() = default;

void SelfUpdatePage::attach(gui::Form& form)
{
    form_ = &form;
}

gui::Form* SelfUpdatePage::updateWindow() const
{
    return session_ ? session_->window.get() : nullptr;
}

QWidget* SelfUpdatePage::messageOwner() const
{
    if (session_ && session_->window)
        return session_->window->window();
    return form_ ? form_->window() : nullptr;
}

gui::MsgResult SelfUpdatePage::showUpdateMessage(const UpdateMessage& message, gui::MsgButtons buttons)
{
    gui::MessageRequest box;
    box.owner = messageOwner();
    box.text = message.text;
    box.title = message.title;
    box.buttons = buttons;
    box.icon = static_cast<gui::MsgIcon>(message.icon);
    return gui::messageBox(box);
}

// Closes the update window and brings the main window back. The session goes
// once the handler that ended it has returned, with the page at the latest.
void SelfUpdatePage::endUpdate()
{
    if (!session_)
        return;
    std::unique_ptr<Session> session = std::move(session_);
    session->download.cancel();
    if (session->window)
        session->window->window()->hide();
    session->setParent(this);
    session.release()->deleteLater();
    ShowMainWindow();
    if (form_)
        SetSelfUpdateRunning(*form_, false);
}

// Runs `step` after the pause, unless the update has ended by then.
void SelfUpdatePage::afterPause(void (SelfUpdatePage::*step)())
{
    Session* session = session_.get();
    QTimer::singleShot(PauseMs(), session, [this, session, step] {
        if (session_.get() == session)
            (this->*step)();
    });
}

void SelfUpdatePage::startNewVersion()
{
    if (!session_)
        return;
    const QString target = session_->download.targetPath();
    // The launcher ends once the new program runs: a server it started would
    // be left behind without its console. The checked file stays for later.
    if (run_.processRunning()) {
        showUpdateMessage({u"新版本已下载到 "_s + target
                               + u" ,但服务器正在运行:本软件此时退出会让服务器失去控制,所以没有启动新版本。"
                                 u"请先关闭服务器,再手动运行新版本。"_s,
                           {},
                           kMessageIconWarning},
                          gui::MsgButtons::Ok);
        endUpdate();
        return;
    }
    if (!QProcess::startDetached(target, {}, QFileInfo(target).absolutePath())) {
        showUpdateMessage({u"新版本已下载到 "_s + target + u" ,但无法启动,请手动运行。"_s, {}, kMessageIconWarning},
                          gui::MsgButtons::Ok);
        endUpdate();
        return;
    }
    // The program ends through its normal exit, once this timer's call is over.
    QTimer::singleShot(0, qApp, [] { gui::endProgram(0); });
}

void SelfUpdatePage::checkDownloadedFile()
{
    if (!session_)
        return;
    switch (session_->download.verifyAndInstall()) {
    case UpdateDownload::State::Installed:
        gui::showFittedText((*session_->window)[forms::kUpdateStatusLabel], kVerifiedText);
        afterPause(&SelfUpdatePage::startNewVersion);
        return;
    case UpdateDownload::State::Mismatched: {
        const UpdateMessage box = Md5MismatchMessage(session_->download.expectedMd5(), session_->download.actualMd5());
        const QString release = UpdateInfo().ReleaseUrl;
        if (showUpdateMessage(box, gui::MsgButtons::OkCancel) == gui::MsgResult::Ok && IsWebLink(release))
            ShellOpen(release);
        endUpdate();
        return;
    }
    default:
        showUpdateMessage(session_->download.failureMessage(), gui::MsgButtons::Ok);
        endUpdate();
        return;
    }
}

void SelfUpdatePage::showChecking()
{
    if (!session_)
        return;
    gui::Form& w = *session_->window;
    gui::showFittedText(w[forms::kUpdateStatusLabel], kVerifyingText);
    w[forms::kUpdateProgressBar]->setRange(0, 0);
    afterPause(&SelfUpdatePage::checkDownloadedFile);
}

void SelfUpdatePage::onTransferComplete()
{
    if (!session_)
        return;
    session_->checking = true;
    (*session_->window)[forms::kCancelUpdateButton]->setEnabled(false);
    afterPause(&SelfUpdatePage::showChecking);
}

void SelfUpdatePage::onDownloadFailed(const UpdateMessage& message)
{
    showUpdateMessage(message, gui::MsgButtons::Ok);
    cancelUpdate();
}

void SelfUpdatePage::openUpdateWindow()
{
    if (!form_ || session_)
        return;
    if (run_.processRunning()) {
        WarnServerRuns(form_->window());
        return;
    }
    QWidget* mainWindow = form_->window();
    mainWindow->hide();
    mainWindow->setWindowState(mainWindow->windowState() | Qt::WindowMinimized);
    SetSelfUpdateRunning(*form_, true);

    session_ = std::make_unique<Session>(client_);
    Session* session = session_.get();
    session->window = std::make_unique<gui::Form>(forms::updateWindowDefinition(), registry_);
    gui::FormWindow* window = session->window->window();
    connect(window, &gui::FormWindow::mayClose, session, [session](bool* refuse) {
        if (session->checking)
            *refuse = true;
    });
    connect(window, &gui::FormWindow::closing, session, [this] { cancelUpdate(); });
    connect(&session->download, &UpdateDownload::progress, session,
            [this](qint64 total, qint64 done, qint64, qint64) { showProgress(total, done); });
    connect(&session->download, &UpdateDownload::transferComplete, session, [this] { onTransferComplete(); });
    connect(&session->download, &UpdateDownload::failed, session,
            [this](const UpdateMessage& message) { onDownloadFailed(message); });
    window->show();
    session->window->fireCreated();
}

void SelfUpdatePage::onUpdateWindowCreated()
{
    if (!session_)
        return;
    QWidget* window = session_->window->window();
    window->setFixedSize(window->size());
    gui::showFittedText((*session_->window)[forms::kUpdateHeadingLabel], UpdateHeadingText(UpdateInfo().LatestVersion));
    downloadUpdate();
}

void SelfUpdatePage::downloadUpdate()
{
    if (session_)
        session_->download.start(UpdateInfo(), ProgramFolder(),
                                 QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

void SelfUpdatePage::showProgress(qint64 total, qint64 done)
{
    if (!session_)
        return;
    const UpdateProgressView view = FormatUpdateProgress(total, done);
    QProgressBar* bar = (*session_->window)[forms::kUpdateProgressBar];
    if (view.marquee) {
        bar->setRange(0, 0);
    } else {
        bar->setRange(0, 100);
        bar->setValue(view.position);
    }
    gui::showFittedText((*session_->window)[forms::kUpdateStatusLabel], view.text);
}

void SelfUpdatePage::cancelUpdate()
{
    if (!session_ || session_->checking)
        return;
    endUpdate();
}
