#pragma once

#include <QString>

class OsInfoObject;

// The machine name the kernel reports as it is shown: "x86_64" as "x64",
// "i386" to "i686" as "x86", others as they are.
QString ArchitectureShownAs(const QString& machine);

// "Debian GNU/Linux 12 (bookworm) x64 (Kernel:6.1.0-18-amd64)".
QString BuildLinuxSystemText(const QString& prettyName, const QString& machine, const QString& kernel);
QString LinuxSystemText(const OsInfoObject& os);
