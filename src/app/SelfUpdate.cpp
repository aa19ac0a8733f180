#include "app/SelfUpdate.h"

#include "app/Launcher.h"
#include "app/TrayMenu.h"
#include "app/WebServices.h"
#include "app/WindowGuards.h"
#include "app/ServerStart.h"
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
#include "web/AddressRules.h"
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

int g_pauseMs = 2000;

SelfUpdateSession* Session()
{
    WebServices* web = Web();
    return web ? web->selfUpdate.get() : nullptr;
}

QWidget* MessageOwner()
{
    if (SelfUpdateSession* s = Session(); s && s->window)
        return s->window->window();
    gui::Form* f = app::mainForm();
    return f ? f->window() : nullptr;
}

gui::MsgResult ShowUpdateMessage(const UpdateMessage& message, gui::MsgButtons buttons = gui::MsgButtons::Ok)
{
    gui::MessageRequest box;
    box.owner = MessageOwner();
    box.text = message.text;
    box.title = message.title;
    box.buttons = buttons;
    box.icon = static_cast<gui::MsgIcon>(message.icon);
    return gui::messageBox(box);
}

// Closes the update window and brings the main window back. The session goes
// once the handler that ended it has returned.
void EndUpdate()
{
    WebServices* web = Web();
    if (!web || !web->selfUpdate)
        return;
    std::unique_ptr<SelfUpdateSession> session = std::move(web->selfUpdate);
    session->download.cancel();
    if (session->window)
        session->window->window()->hide();
    session.release()->deleteLater();
    ShowMainWindow();
    if (gui::Form* f = app::mainForm())
        SetSelfUpdateRunning(*f, false);
}

// Runs `step` after the pause, unless the update has ended by then.
void AfterPause(SelfUpdateSession* session, void (*step)())
{
    QTimer::singleShot(g_pauseMs, session, step);
}

void StartNewVersion()
{
    SelfUpdateSession* session = Session();
    if (!session)
        return;
    const QString target = session->download.targetPath();
    // The launcher ends once the new program runs: a server it started would
    // be left behind without its console. The checked file stays for later.
    if (ServerProcessRunning()) {
        ShowUpdateMessage({u"新版本已下载到 "_s + target
                               + u" ,但服务器正在运行:本软件此时退出会让服务器失去控制,所以没有启动新版本。"
                                 u"请先关闭服务器,再手动运行新版本。"_s,
                           {},
                           kMessageIconWarning});
        EndUpdate();
        return;
    }
    if (!QProcess::startDetached(target, {}, QFileInfo(target).absolutePath())) {
        ShowUpdateMessage({u"新版本已下载到 "_s + target + u" ,但无法启动,请手动运行。"_s, {}, kMessageIconWarning});
        EndUpdate();
        return;
    }
    // The program ends through its normal exit, once this timer's call is over.
    QTimer::singleShot(0, qApp, [] { gui::endProgram(0); });
}

void CheckDownloadedFile()
{
    SelfUpdateSession* session = Session();
    if (!session)
        return;
    switch (session->download.verifyAndInstall()) {
    case UpdateDownload::State::Installed:
        gui::showFittedText((*session->window)[forms::kUpdateStatusLabel], kVerifiedText);
        AfterPause(session, &StartNewVersion);
        return;
    case UpdateDownload::State::Mismatched: {
        const UpdateMessage box = Md5MismatchMessage(session->download.expectedMd5(), session->download.actualMd5());
        const QString release = UpdateInfo().ReleaseUrl;
        if (ShowUpdateMessage(box, gui::MsgButtons::OkCancel) == gui::MsgResult::Ok && IsWebLink(release))
            ShellOpen(release);
        EndUpdate();
        return;
    }
    default:
        ShowUpdateMessage(session->download.failureMessage());
        EndUpdate();
        return;
    }
}

void ShowChecking()
{
    SelfUpdateSession* session = Session();
    if (!session)
        return;
    gui::Form& w = *session->window;
    gui::showFittedText(w[forms::kUpdateStatusLabel], kVerifyingText);
    w[forms::kUpdateProgressBar]->setRange(0, 0);
    AfterPause(session, &CheckDownloadedFile);
}

void OnTransferComplete()
{
    SelfUpdateSession* session = Session();
    if (!session)
        return;
    session->checking = true;
    (*session->window)[forms::kCancelUpdateButton]->setEnabled(false);
    AfterPause(session, &ShowChecking);
}

void OnDownloadFailed(const UpdateMessage& message)
{
    ShowUpdateMessage(message);
    CancelUpdate();
}

} // namespace

SelfUpdateSession::SelfUpdateSession(HttpClient& client)
    : download(client)
{
}

SelfUpdateSession::~SelfUpdateSession() = default;

void OnUpdateLink()
{
    gui::Form* main = app::mainForm();
    WebServices* web = Web();
    if (!main || !web || web->selfUpdate)
        return;
    if (ServerProcessRunning()) {
        WarnServerRuns(main->window());
        return;
    }
    QWidget* mainWindow = main->window();
    mainWindow->hide();
    mainWindow->setWindowState(mainWindow->windowState() | Qt::WindowMinimized);
    SetSelfUpdateRunning(*main, true);

    web->selfUpdate = std::make_unique<SelfUpdateSession>(web->client);
    SelfUpdateSession* session = web->selfUpdate.get();
    session->window = std::make_unique<gui::Form>(forms::updateWindowDefinition(), app::registry());
    gui::FormWindow* window = session->window->window();
    QObject::connect(window, &gui::FormWindow::mayClose, session, [session](bool* refuse) {
        if (session->checking)
            *refuse = true;
    });
    QObject::connect(window, &gui::FormWindow::closing, session, [] { CancelUpdate(); });
    QObject::connect(&session->download, &UpdateDownload::progress, session, &OnUpdateProgress);
    QObject::connect(&session->download, &UpdateDownload::transferComplete, session, &OnTransferComplete);
    QObject::connect(&session->download, &UpdateDownload::failed, session, &OnDownloadFailed);
    window->show();
    session->window->fireCreated();
}

void OnUpdateWindowCreated()
{
    SelfUpdateSession* session = Session();
    if (!session)
        return;
    QWidget* window = session->window->window();
    window->setFixedSize(window->size());
    gui::showFittedText((*session->window)[forms::kUpdateHeadingLabel], UpdateHeadingText(UpdateInfo().LatestVersion));
    DownloadUpdate();
}

void DownloadUpdate()
{
    if (SelfUpdateSession* session = Session())
        session->download.start(UpdateInfo(), ProgramFolder(),
                                QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

void OnUpdateProgress(qint64 total, qint64 done, qint64, qint64)
{
    SelfUpdateSession* session = Session();
    if (!session)
        return;
    const UpdateProgressView view = FormatUpdateProgress(total, done);
    QProgressBar* bar = (*session->window)[forms::kUpdateProgressBar];
    if (view.marquee) {
        bar->setRange(0, 0);
    } else {
        bar->setRange(0, 100);
        bar->setValue(view.position);
    }
    gui::showFittedText((*session->window)[forms::kUpdateStatusLabel], view.text);
}

void CancelUpdate()
{
    SelfUpdateSession* session = Session();
    if (!session || session->checking)
        return;
    EndUpdate();
}

bool SelfUpdateRunning()
{
    return Session() != nullptr;
}

gui::Form* UpdateWindowForm()
{
    SelfUpdateSession* session = Session();
    return session ? session->window.get() : nullptr;
}

void InstallSelfUpdateHandlers(gui::EventRegistry& r)
{
    r.on(forms::kUpdateWindowUnit, gui::ev::Created, [] { OnUpdateWindowCreated(); });
    r.on(forms::kCancelUpdateButton, gui::ev::Click, [] { CancelUpdate(); });
}

namespace testing {
void setUpdatePauseMs(int milliseconds)
{
    g_pauseMs = milliseconds;
}
} // namespace testing
