#include "config/ServerProperties.h"

#include "core/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

// The editor keeps its defined values until the properties editor is built.
void LoadServerProperties() {}

bool SetPropertyValue(const QString& key, const QString& value)
{
    if (key.isEmpty() || value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
        return false;
    const QString path = ServerFolder() + QStringLiteral("server.properties");
    QByteArray content;
    QFile existing(path);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly))
            return false;   // never save back over a file we could not read
        content = existing.readAll();
        existing.close();
    }
    const QByteArray wanted = key.toUtf8() + '=';
    const QByteArray line = wanted + value.toUtf8();
    QList<QByteArray> lines = content.split('\n');
    bool replaced = false;
    for (QByteArray& l : lines) {
        const bool cr = l.endsWith('\r');
        if (l.startsWith(wanted)) {
            l = line + (cr ? "\r" : "");
            replaced = true;
            break;
        }
    }
    if (!replaced) {
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.last() = line;
        else
            lines.append(line);
        lines.append(QByteArray());
    }
    QDir().mkpath(ServerFolder());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(lines.join('\n'));
    return out.commit();
}
