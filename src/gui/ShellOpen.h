#pragma once

#include <QString>

class QWidget;

// Opens an http or https address in the browser, or a local file or folder with
// its default program. Any other scheme is refused. A path is taken exactly as
// given, blanks at its ends included, and must exist. Returns whether it was
// handed to the desktop.
bool ShellOpen(const QString& pathOrAddress);

// The open-file dialog. `filter` is "description|pattern" pairs joined by "|"
// ("插件文件(*.jar)|*.jar"); patterns may list several globs separated by ";".
// Returns the chosen files' full paths joined by "\r\n", or the empty text when
// the user cancelled. The program's current folder is never changed.
QString ChooseFilesToOpen(QWidget* owner, const QString& title, const QString& filter,
                          const QString& startFolder = {}, bool multiple = true);
// The filter above in the form Qt's dialogs take.
QString ConvertDialogFilter(const QString& filter);
