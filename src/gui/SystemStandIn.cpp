#include "gui/SystemStandIn.h"

#include "gui/WebEngineLibrary.h"

#include <QAction>
#include <QtGlobal>

namespace gui::testing {

SystemStandIn::SystemStandIn() : installation_(*this)
{
}

SystemStandIn::~SystemStandIn() = default;

SystemStandIn* SystemStandIn::current()
{
    return dynamic_cast<SystemStandIn*>(&systemServices());
}

MsgResult SystemStandIn::messageBox(const MessageRequest& request)
{
    return messageResponder ? messageResponder(request) : below().messageBox(request);
}

void SystemStandIn::popupMenu(QMenu* menu, QPoint at)
{
    if (!menuResponder) {
        below().popupMenu(menu, at);
        return;
    }
    if (QAction* chosen = menuResponder(menu))
        if (chosen->isEnabled())
            chosen->trigger();
}

QStringList SystemStandIn::chooseOpenFiles(const FileRequest& request)
{
    return fileResponder ? fileResponder(request) : below().chooseOpenFiles(request);
}

void SystemStandIn::setClipboardText(const QString& text)
{
    if (clipboard)
        *clipboard = text;
    else
        below().setClipboardText(text);
}

QString SystemStandIn::clipboardText()
{
    return clipboard ? *clipboard : below().clipboardText();
}

bool SystemStandIn::openExternal(const QUrl& url)
{
    return openResponder ? openResponder(url) : below().openExternal(url);
}

bool SystemStandIn::notificationAreaAvailable()
{
    return notificationArea ? *notificationArea : below().notificationAreaAvailable();
}

webview::CreateWebPageViewFunction SystemStandIn::webPageViewFactory(QString* error)
{
    if (webEngineLibrary.isEmpty())
        return below().webPageViewFactory(error);
    return loadWebPageViewFactory({webEngineLibrary}, error);
}

SystemStandIn& standIn()
{
    SystemStandIn* s = SystemStandIn::current();
    if (!s)
        qFatal("No gui::testing::SystemStandIn is in use to answer in the system's place");
    return *s;
}

// Taking an answer back needs no stand-in: without one there is none to take.
void setMessageResponder(std::function<MsgResult(const MessageRequest&)> responder)
{
    if (responder || SystemStandIn::current())
        standIn().messageResponder = std::move(responder);
}

void setFileResponder(std::function<QStringList(const FileRequest&)> responder)
{
    if (responder || SystemStandIn::current())
        standIn().fileResponder = std::move(responder);
}

void setMenuResponder(std::function<QAction*(QMenu*)> responder)
{
    if (responder || SystemStandIn::current())
        standIn().menuResponder = std::move(responder);
}

void setOpenResponder(std::function<bool(const QUrl&)> responder)
{
    if (responder || SystemStandIn::current())
        standIn().openResponder = std::move(responder);
}

void setWebEngineLibrary(const QString& path)
{
    if (!path.isEmpty() || SystemStandIn::current())
        standIn().webEngineLibrary = path;
}

} // namespace gui::testing
