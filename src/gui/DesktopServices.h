#pragma once

#include "gui/SystemServices.h"

namespace gui {

// The desktop's own services: Qt's message box, menu and file dialog, the
// desktop's clipboard, its default programs, its notification area and the web
// engine's library where the program lies.
class DesktopServices final : public SystemServices {
public:
    MsgResult messageBox(const MessageRequest& request) override;
    void popupMenu(QMenu* menu, QPoint at) override;
    QStringList chooseOpenFiles(const FileRequest& request) override;
    // The text is kept here too: where the desktop's clipboard does not take
    // it, what the program copied is still what it pastes.
    void setClipboardText(const QString& text) override;
    QString clipboardText() override;
    bool openExternal(const QUrl& url) override;
    bool notificationAreaAvailable() override;
    // Loaded from the places beside the program the first time it is asked
    // for, and kept: the engine cannot be unloaded.
    webview::CreateWebPageViewFunction webPageViewFactory(QString* error) override;

private:
    QString copied_;
};

} // namespace gui
