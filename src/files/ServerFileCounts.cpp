/*
 * Counts module files by walking the plugin and mod folders and turns the counts into the text and
 * font size of a dashboard tile. Each name passes IsServerModuleFile before its disabled mark is
 * looked at.
 */
#include "files/ServerFileCounts.h"

#include "core/ProgramFolder.h"
#include "core/TextEncoding.h"

#include <QDirIterator>

using namespace Qt::StringLiterals;

namespace {

const QString kDisabledMark = u".ban"_s;

ServerFileCount countFiles(const QString& folder, QDirIterator::IteratorFlags flags)
{
    ServerFileCount count;
    // Hidden files are counted too; a missing folder leaves both counts at 0.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, flags);
    while (it.hasNext()) {
        const QString name = it.nextFileInfo().fileName();
        if (!IsServerModuleFile(name))
            continue;
        ++count.files;
        if (name.endsWith(kDisabledMark))
            ++count.disabled;
    }
    return count;
}

QString enabledDisabled(const ServerFileCount& count)
{
    // files includes the disabled ones: 5 files with 2 disabled read "3/2".
    return QString::number(count.files - count.disabled) + u"/"_s + QString::number(count.disabled);
}

} // namespace

QString PluginsModsTileText(const ServerFileCount& plugins, const ServerFileCount& mods)
{
    return enabledDisabled(plugins) + u" | "_s + enabledDisabled(mods);
}

int PluginsModsFontSize(const QString& caption)
{
    // The length is counted in encoded bytes, not characters.
    return WideToText(caption, kCodePageSystem).size() < 14 ? 12 : 10;
}

bool IsServerModuleFile(const QString& name)
{
    // The disabled mark is case-sensitive, the extensions are not.
    const QString base = name.endsWith(kDisabledMark) ? name.chopped(kDisabledMark.size()) : name;
    return base.endsWith(u".jar"_s, Qt::CaseInsensitive) || base.endsWith(u".zip"_s, Qt::CaseInsensitive);
}

ServerFileCount CountPluginFiles()
{
    return countFiles(ServerFolder() + u"plugins"_s, QDirIterator::NoIteratorFlags);
}

ServerFileCount CountModFiles()
{
    return countFiles(ServerFolder() + u"mods"_s, QDirIterator::Subdirectories);
}
