#include "gui/Interaction.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>

namespace gui {

namespace {
std::function<MsgResult(const MessageRequest&)> g_messageResponder;
std::function<QStringList(const FileRequest&)> g_fileResponder;
std::function<QAction*(QMenu*)> g_menuResponder;
std::function<bool(const QUrl&)> g_openResponder;
QString g_clipboardFallback;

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

MsgResult messageBox(const MessageRequest& request)
{
    if (g_messageResponder)
        return g_messageResponder(request);
    QMessageBox box(iconOf(request.icon), request.title, request.text, buttonsOf(request.buttons), request.owner);
    return resultOf(box.exec(), request.buttons);
}

void popupMenu(QMenu* menu, QPoint at)
{
    if (!menu)
        return;
    if (g_menuResponder) {
        if (QAction* chosen = g_menuResponder(menu))
            if (chosen->isEnabled())
                chosen->trigger();
        return;
    }
    menu->popup(at.x() < 0 ? QCursor::pos() : at);
}

QStringList chooseOpenFiles(const FileRequest& request)
{
    if (g_fileResponder)
        return g_fileResponder(request);
    if (request.multiple)
        return QFileDialog::getOpenFileNames(request.owner, request.title, request.folder, request.filter);
    const QString one = QFileDialog::getOpenFileName(request.owner, request.title, request.folder, request.filter);
    return one.isEmpty() ? QStringList{} : QStringList{one};
}

void setClipboardText(const QString& text)
{
    g_clipboardFallback = text;
    if (QClipboard* cb = QGuiApplication::clipboard())
        cb->setText(text);
}

QString clipboardText()
{
    if (QClipboard* cb = QGuiApplication::clipboard()) {
        const QString t = cb->text();
        if (!t.isEmpty() || g_clipboardFallback.isEmpty())
            return t;
    }
    return g_clipboardFallback;
}

bool openExternal(const QUrl& url)
{
    if (g_openResponder)
        return g_openResponder(url);
    return QDesktopServices::openUrl(url);
}

namespace testing {
void setMessageResponder(std::function<MsgResult(const MessageRequest&)> responder)
{
    g_messageResponder = std::move(responder);
}
void setFileResponder(std::function<QStringList(const FileRequest&)> responder)
{
    g_fileResponder = std::move(responder);
}
void setMenuResponder(std::function<QAction*(QMenu*)> responder)
{
    g_menuResponder = std::move(responder);
}
void setOpenResponder(std::function<bool(const QUrl&)> responder)
{
    g_openResponder = std::move(responder);
}
} // namespace testing

} // namespace gui
