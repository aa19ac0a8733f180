#pragma once

#include "runtime/LaunchCommand.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The three check boxes of the group "快捷生成开服脚本": which launch settings go
// into a start script.
struct StartScriptChoices {
    bool memory = false; // 选择框_工具箱_输出内存设置 "输出内存设置"
    bool extra = false;  // 选择框_工具箱_输出额外参数 "输出额外参数"
    bool mode = false;   // 选择框_工具箱_输出模式参数 "输出模式参数"
};

// File names in the server folder.
inline const QString kBatchScriptName = QStringLiteral("[Quillorn] 快捷开服脚本.bat");
inline const QString kShellScriptName = QStringLiteral("[Quillorn] 快捷开服脚本.sh");

// A text as one word of a POSIX shell: in single quotes, an embedded single
// quote written as '\''.
QString QuoteForShell(const QString& text);
// A text as one word of a batch file: in double quotes, % doubled. No value for
// a text with a double quote or a line break, which a batch line cannot carry
// inside quotes.
std::optional<QString> QuoteForBatch(const QString& text);

// The command line of both scripts always calls "java" from the search path;
// the values of the settings go in as quoted words (the extra parameters split
// as the launcher splits them), so the script runs java with the launcher's own
// arguments and nothing else. No script when the extra parameters to be written
// hold an unterminated quote, or a value cannot be written into a batch file.

// The batch file (GBK bytes, CR LF between lines, no line end after the last):
// "@title [Tarnwick] Minecraft Server Script", "@echo off", the command line,
// "PAUSE".
std::optional<QByteArray> BatchStartScript(const LaunchInputs& inputs,
                                           const StartScriptChoices& choices);
// The shell script (UTF-8 bytes, CR LF between its two lines, no line end after
// the last): "echo [Tarnwick] Minecraft Server Script" and the command line.
std::optional<QByteArray> ShellStartScript(const LaunchInputs& inputs, const StartScriptChoices& choices);

// The status bar's text before the reason a script could not be saved.
inline const QString kStartScriptSaveFailedMessage = QStringLiteral("启动脚本保存失败: ");

// Writes the script whole (a temporary file renamed over the old one) and, when
// asked, makes it executable. The empty text, or why it could not be saved.
QString WriteStartScript(const QString& path, const QByteArray& bytes, bool executable);
