#pragma once

#include "webview/WebPageView.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QUrl>

class QMenu;

namespace gui {

struct MessageRequest;
struct FileRequest;
enum class MsgResult;

// Everything that leaves the program or asks the user, in one place: message
// boxes, pop-up menus, the open-file dialog, the clipboard, opening a page or a
// file with the desktop's programs, the notification area and the web engine's
// library. The program reaches them through the entry points of Interaction.h
// (the tray icon and the HTML viewer through theirs); those ask the services in
// use, which are the desktop's own unless others have been installed in their
// place (tests install a stand-in that answers without a person).
class SystemServices {
public:
    SystemServices() = default;
    virtual ~SystemServices() = default;
    SystemServices(const SystemServices&) = delete;
    SystemServices& operator=(const SystemServices&) = delete;

    virtual MsgResult messageBox(const MessageRequest& request) = 0;
    // Offers the menu at `at`; an item chosen fires its action, now or later.
    virtual void popupMenu(QMenu* menu, QPoint at) = 0;
    // The chosen files' full paths; empty when the user cancelled.
    virtual QStringList chooseOpenFiles(const FileRequest& request) = 0;
    virtual void setClipboardText(const QString& text) = 0;
    virtual QString clipboardText() = 0;
    // Whether the address or local file was handed to a program for it.
    virtual bool openExternal(const QUrl& url) = 0;
    // Whether a notification area is there to show an icon in now.
    virtual bool notificationAreaAvailable() = 0;
    // The factory of page views from the web engine's library; nullptr, with
    // the reason in `error`, when it cannot be loaded.
    virtual webview::CreateWebPageViewFunction webPageViewFactory(QString* error) = 0;
};

// The services in use: the ones installed last, or the desktop's.
SystemServices& systemServices();
// The desktop's own services, whatever is installed.
SystemServices& desktopServices();

// Puts `services` in place of the ones in use for as long as it lives, and puts
// those back when it ends. Installations end in the reverse order of their
// start.
class ScopedSystemServices {
public:
    explicit ScopedSystemServices(SystemServices& services);
    ~ScopedSystemServices();
    ScopedSystemServices(const ScopedSystemServices&) = delete;
    ScopedSystemServices& operator=(const ScopedSystemServices&) = delete;

    // The services that were in use before, which come back at the end.
    SystemServices& replaced() const;

private:
    SystemServices* installed_;
    SystemServices* replaced_; // nullptr: the desktop's
};

} // namespace gui
