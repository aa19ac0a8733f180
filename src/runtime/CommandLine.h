#pragma once

#include <QByteArray>
#include <QString>

// A command as one line: every line break inside it (CR LF, CR or LF) becomes
// one space, and line breaks at its ends are left out, so that no text can
// reach the server as a second command.
QString SingleCommandLine(const QString& command);
// The bytes a command goes out as: GBK with the GB2312 button checked, UTF-8
// otherwise (the UTF-8 button, or neither).
QByteArray EncodeCommand(const QString& command, bool gbkChosen);
