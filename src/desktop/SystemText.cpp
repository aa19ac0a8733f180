#include "desktop/SystemText.h"

#include "desktop/OsInfoObject.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString ArchitectureShownAs(const QString& machine)
{
    if (machine == u"x86_64"_s || machine == u"amd64"_s)
        return u"x64"_s;
    static const QRegularExpression kX86(u"^i[3-6]86$"_s);
    if (kX86.match(machine).hasMatch())
        return u"x86"_s;
    return machine;
}

QString BuildLinuxSystemText(const QString& prettyName, const QString& machine, const QString& kernel)
{
    return prettyName + u" "_s + ArchitectureShownAs(machine) + u" (Kernel:"_s + kernel + u")"_s;
}

QString LinuxSystemText(const OsInfoObject& os)
{
    return BuildLinuxSystemText(os.GetOsCaption(), os.GetOsOSArchitecture(), os.GetOsVersion());
}
