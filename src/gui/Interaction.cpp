/*
 * Forwards each request unchanged to whatever systemServices() returns at that moment, so the
 * services can be swapped between calls.
 */
#include "gui/Interaction.h"

#include "gui/SystemServices.h"

#include <QMenu>

namespace gui {

MsgResult messageBox(const MessageRequest& request)
{
    return systemServices().messageBox(request);
}

void popupMenu(QMenu* menu, QPoint at)
{
    // A null menu is dropped here, so the services get only real menus.
    if (menu)
        systemServices().popupMenu(menu, at);
}

QStringList chooseOpenFiles(const FileRequest& request)
{
    return systemServices().chooseOpenFiles(request);
}

void setClipboardText(const QString& text)
{
    systemServices().setClipboardText(text);
}

QString clipboardText()
{
    return systemServices().clipboardText();
}

bool openExternal(const QUrl& url)
{
    return systemServices().openExternal(url);
}

} // namespace gui
