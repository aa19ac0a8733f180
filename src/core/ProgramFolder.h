#pragma once

#include <QString>

// The program folder is the folder of the program file (not the current folder),
// without a trailing separator. The launcher's own files and the server folder
// live beside the program.
QString ProgramFolder();
// ProgramFolder() + "/server/".
QString ServerFolder();
// ProgramFolder() + "/" + name.
QString ProgramFile(const QString& name);

namespace testing {
// Points the program folder elsewhere (an empty text restores the real one).
void setProgramFolder(const QString& folder);
} // namespace testing
