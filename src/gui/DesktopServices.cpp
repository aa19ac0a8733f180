#include "gui/DesktopServices.h"

#include "gui/Interaction.h"
#include "gui/WebEngineLibrary.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QSystemTrayIcon>

namespace gui {

namespace {
QMessageBox::StandardButtons buttonsOf(MsgButtons b)
{
    switch (b) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon iconOf(MsgIcon i)
{
    switch (i) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

MsgResult resultOf(int button, MsgButtons buttons)
{
    switch (button) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Abort: return MsgResult::Abort;
    case QMessageBox::Retry: return MsgResult::Retry;
    case QMessageBox::Ignore: return MsgResult::Ignore;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    default: break;
    }
    // Closed with Escape or the title bar: the box's cancelling answer.
    switch (buttons) {
    case MsgButtons::Ok: return MsgResult::Ok;
    case MsgButtons::YesNo: return MsgResult::No;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
    default: return MsgResult::Cancel;
    }
}
} // namespace

MsgResult DesktopServices::messageBox(const MessageRequest& request)
{
    QMessageBox box(iconOf(request.icon), request.title, request.text, buttonsOf(request.buttons), request.owner);
    return resultOf(box.exec(), request.buttons);
}

void DesktopServices::popupMenu(QMenu* menu, QPoint at)
{
    menu->popup(at.x() < 0 ? QCursor::pos() : at);
}

QStringList DesktopServices::chooseOpenFiles(const FileRequest& request)
{
    if (request.multiple)
        return QFileDialog::getOpenFileNames(request.owner, request.title, request.folder, request.filter);
    const QString one = QFileDialog::getOpenFileName(request.owner, request.title, request.folder, request.filter);
    return one.isEmpty() ? QStringList{} : QStringList{one};
}

void DesktopServices::setClipboardText(const QString& text)
{
    copied_ = text;
    if (QClipboard* cb = QGuiApplication::clipboard())
        cb->setText(text);
}

QString DesktopServices::clipboardText()
{
    if (QClipboard* cb = QGuiApplication::clipboard()) {
        const QString t = cb->text();
        if (!t.isEmpty() || copied_.isEmpty())
            return t;
    }
    return copied_;
}

bool DesktopServices::openExternal(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool DesktopServices::notificationAreaAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

webview::CreateWebPageViewFunction DesktopServices::webPageViewFactory(QString* error)
{
    static QString loadError;
    static const webview::CreateWebPageViewFunction factory =
        loadWebPageViewFactory(webEngineLibraryCandidates(), &loadError);
    if (!factory && error)
        *error = loadError;
    return factory;
}

} // namespace gui
