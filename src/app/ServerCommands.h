#pragma once

#include "runtime/CommandLine.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Everything the launcher says to the server goes through SendServerCommand:
// the command in the encoding the user chose, as one line on the server's input.
void SendServerCommand(const QString& command);

// A command typed while no server runs still goes into the history (Up brings
// it back once the server runs), and the status bar says it was not sent.
inline const QString kCommandWithoutServerMessage = QStringLiteral("服务器未在运行,命令未发送");

inline const QString kSendHint = QStringLiteral("(输入内容到后台，回车发送。↑ ↓ 键可以选择已发送命令)");
