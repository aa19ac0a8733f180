#pragma once

#include "gui/Interaction.h"
#include "gui/SystemServices.h"

#include <functional>
#include <optional>

class QAction;

namespace gui::testing {

// The system for tests: made, it is installed over the services in use; ended,
// it is removed, so one object answers whatever a test asks of the system and
// nothing of it outlives the test. A kind of request goes to its answer below
// when one is set, and on to the services it was installed over when not.
class SystemStandIn final : public SystemServices {
public:
    SystemStandIn();
    ~SystemStandIn() override;

    // The stand-in in use; nullptr when the services in use are none.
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

// The answers of the stand-in in use, one kind at a time; nullptr (or the
// empty path) passes that kind on again. Setting one needs a stand-in in use.
void setMessageResponder(std::function<MsgResult(const MessageRequest&)> responder);
void setFileResponder(std::function<QStringList(const FileRequest&)> responder);
void setMenuResponder(std::function<QAction*(QMenu*)> responder);
void setOpenResponder(std::function<bool(const QUrl&)> responder);
void setWebEngineLibrary(const QString& path);
// The stand-in in use, for setting an answer.
SystemStandIn& standIn();

} // namespace gui::testing
