#include "gui/ShellOpen.h"

#include "gui/Interaction.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

bool ShellOpen(const QString& pathOrAddress)
{
    // Blanks around an address are no part of it; a file name may well begin
    // or end with one, so a path is taken exactly as given.
    const QUrl url(pathOrAddress.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        if (!url.isValid() || url.host().isEmpty())
            return false;
        return gui::openExternal(url);
    }
    if (pathOrAddress.isEmpty())
        return false;
    // A local path: only what exists, opened as a file, never as a command.
    // One-letter schemes are drive letters of paths written the Windows way.
    if (!scheme.isEmpty() && scheme.size() > 1 && !QFileInfo(pathOrAddress).isAbsolute())
        return false;
    const QFileInfo info(pathOrAddress);
    if (!info.exists())
        return false;
    return gui::openExternal(QUrl::fromLocalFile(info.absoluteFilePath()));
}

QString ConvertDialogFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1).trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << parts.at(i) + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    if (parts.size() % 2 == 1 && !parts.last().isEmpty())
        out << parts.last();
    return out.join(QStringLiteral(";;"));
}

QString ChooseFilesToOpen(QWidget* owner, const QString& title, const QString& filter, const QString& startFolder,
                          bool multiple)
{
    gui::FileRequest request;
    request.owner = owner;
    request.title = title;
    request.filter = ConvertDialogFilter(filter);
    request.folder = startFolder.isEmpty() ? QDir::currentPath() : startFolder;
    request.multiple = multiple;
    const QStringList files = gui::chooseOpenFiles(request);
    QStringList paths;
    for (const QString& f : files)
        paths << QDir::toNativeSeparators(QFileInfo(f).absoluteFilePath());
    return paths.join(QStringLiteral("\r\n"));
}
