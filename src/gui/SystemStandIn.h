#pragma once

#include "gui/Interaction.h"
#include "gui/SystemServices.h"

#include <functional>
#include <optional>

class QAction;

namespace gui::testing {

// The system for tests: made, it is installed over the services in use; ended,
// it is removed, so one object answers whatever a test asks of the system and
// nothing of it outlives the test. Each kind of request is answered as the
// member for it below says, or passed on to the services the stand-in was
// installed over while that member is unset.
class SystemStandIn final : public SystemServices {
public:
    SystemStandIn();
    ~SystemStandIn() override;

    // The stand-in in use; nullptr when the services in use are not one.
    static SystemStandIn* current();

    std::function<MsgResult(const MessageRequest&)> messageResponder;
    std::function<QStringList(const FileRequest&)> fileResponder;
    // The item to choose, or nullptr to close the menu without a choice. A
    // disabled item cannot be chosen.
    std::function<QAction*(QMenu*)> menuResponder;
    std::function<bool(const QUrl&)> openResponder;
    // Set: the stand-in keeps the clipboard itself, holding this text.
    std::optional<QString> clipboard;
    // Set: whether there is a notification area.
    std::optional<bool> notificationArea;
    // Not empty: the one place the web engine's library is looked for.
    QString webEngineLibrary;

    MsgResult messageBox(const MessageRequest& request) override;
    void popupMenu(QMenu* menu, QPoint at) override;
    QStringList chooseOpenFiles(const FileRequest& request) override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() override;
    bool openExternal(const QUrl& url) override;
    bool notificationAreaAvailable() override;
    webview::CreateWebPageViewFunction webPageViewFactory(QString* error) override;

private:
    SystemServices& below() const { return installation_.replaced(); }

    ScopedSystemServices installation_;
};

// The stand-in in use, for setting an answer; the helpers of Interaction.h,
// WebEngineLibrary.h and TrayIcon::Testing set theirs through it.
SystemStandIn& standIn();

} // namespace gui::testing
