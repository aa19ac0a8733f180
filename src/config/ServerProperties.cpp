/*
 * Sets one key by splitting the file at LF, replacing or appending a single line in memory and
 * saving the joined result, with a missing file treated as empty content.
 */
#include "config/ServerProperties.h"

#include "config/ServerPropertiesDocument.h"
#include "core/FileSaving.h"
#include "core/ProgramFolder.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

QString SetPropertyValue(const QString& key, const QString& value)
{
    if (key.isEmpty() || value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
        return kServerPropertiesNotSavedMessage;
    const QString path = ServerFolder() + u"server.properties"_s;
    QByteArray content;
    QFile existing(path);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly))
            return kServerPropertiesUnreadableMessage;   // never save back over a file we could not read
        content = existing.readAll();
        existing.close();
    }
    const QByteArray wanted = key.toUtf8() + '=';
    const QByteArray line = wanted + value.toUtf8();
    QList<QByteArray> lines = content.split('\n');
    bool replaced = false;
    for (QByteArray& l : lines) {
        const bool cr = l.endsWith('\r');
        // Only the first line starting with "key=" is replaced; a CR left by the split at LF goes
        // back on its end.
        if (l.startsWith(wanted)) {
            l = line + (cr ? "\r" : "");
            replaced = true;
            break;
        }
    }
    if (!replaced) {
        // Content ending in LF splits with an empty last element, which the new line fills:
        // "a=1\n" becomes "a=1", "b=2", "" and joins to "a=1\nb=2\n".
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.last() = line;
        else
            lines.append(line);
        lines.append(QByteArray());
    }
    if (!QDir().mkpath(ServerFolder()))
        return kServerPropertiesNotCreatedMessage;
    const QString why = SaveWholeFile(path, lines.join('\n'));
    return why.isEmpty() ? QString() : kServerPropertiesNotSavedMessage + u": "_s + why;
}
