#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace gui {

// Everything that asks the user or leaves the program goes through here: message
// boxes, pop-up menus, file dialogs, the clipboard and opening a page or path
// outside the program, each handed to the system services in use (see
// SystemServices.h), where tests put a stand-in that answers without a person.

enum class MsgButtons { Ok = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum class MsgIcon { None = 0, Error = 16, Question = 32, Warning = 48, Information = 64 };
enum class MsgResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageRequest {
    QWidget* owner = nullptr;
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
};

struct FileRequest {
    QWidget* owner = nullptr;
    QString title;
    QString filter;      // Qt filter form: "插件文件(*.jar) (*.jar);;..."
    QString folder;
    bool multiple = false;
};

MsgResult messageBox(const MessageRequest& request);
// Shows the menu at the cursor (or at `at` when given); a chosen item fires its event.
void popupMenu(QMenu* menu, QPoint at = QPoint(-1, -1));
// The chosen files' full paths; empty when the user cancelled.
QStringList chooseOpenFiles(const FileRequest& request);
void setClipboardText(const QString& text);
QString clipboardText();
// Opens an address or a local file with the desktop's default program.
bool openExternal(const QUrl& url);

// Answers of the system's stand-in in use (gui/SystemStandIn.h), one kind at a
// time, for tests; nullptr passes that kind on again to the services below it.
// Setting one needs a stand-in in use.
namespace testing {
void setMessageResponder(std::function<MsgResult(const MessageRequest&)> responder);
void setFileResponder(std::function<QStringList(const FileRequest&)> responder);
// Returns the action to choose, or nullptr to close the menu without a choice.
void setMenuResponder(std::function<QAction*(QMenu*)> responder);
void setOpenResponder(std::function<bool(const QUrl&)> responder);
} // namespace testing

} // namespace gui
