#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Everything the launcher says to the server goes through SendServerCommand:
// the command in the encoding the user chose, as one line on the server's input.
void SendServerCommand(const QString& command);
// A command as one line: every line break inside it (CR LF, CR or LF) becomes
// one space, and line breaks at its ends are left out, so that no text can
// reach the server as a second command.
QString SingleCommandLine(const QString& command);
// The bytes a command goes out as: GBK with the GB2312 button checked, UTF-8
// otherwise (the UTF-8 button, or neither).
QByteArray EncodeCommand(const QString& command, bool gbkChosen);

// The console input box: send, history and the grey hint.
void SendConsoleCommand();
void OnSendBoxKeyDown(int keyCode);
void OnSendBoxKeyUp(int keyCode);
void ShowSendHint();
void OnSendBoxFocus();
void OnQuickCommandChanged();

// The input history: every sent text, oldest first, no repeat of the newest.
class CommandHistoryWalk {
public:
    void add(const QString& text);
    // The entry shown by Up, or a null text when the history is empty.
    QString up();
    // The entry shown by Down; past the newest entry the draft comes back.
    QString down();
    void setDraft(const QString& draft) { draft_ = draft; }
    const QStringList& entries() const { return entries_; }
    void clear();

private:
    QStringList entries_;
    int cursor_ = 1;     // 1-based; count + 1 is past the newest entry
    QString draft_;
};

CommandHistoryWalk& CommandHistory();

// A command typed while no server runs still goes into the history (Up brings
// it back once the server runs), and the status bar says it was not sent.
inline const QString kCommandWithoutServerMessage = QStringLiteral("服务器未在运行,命令未发送");

inline const QString kSendHint = QStringLiteral("(输入内容到后台，回车发送。↑ ↓ 键可以选择已发送命令)");
