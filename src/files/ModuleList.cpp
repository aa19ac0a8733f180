/*
 * Defines the two module lists and derives their folder, rows, page view and menu state from a
 * ModuleListKind. ListModules reads the disk anew on each call, while the view and menu functions
 * work only on the count or row they are given.
 */
#include "files/ModuleList.h"

#include "files/FileListing.h"
#include "files/SizeText.h"
#include "files/TreeListing.h"

using namespace Qt::StringLiterals;

const ModuleListKind kPluginList{u"plugins"_s, false, u"插件"_s, 0, u"插件文件(*.jar)|*.jar"_s};
const ModuleListKind kModList{u"mods"_s, true, u"模组"_s, 1, u"模组文件(*.jar;*.zip)|*.jar;*.zip"_s};

bool IsDisabledModuleName(const QString& name)
{
    return name.endsWith(kDisabledMark);
}

QString ModuleStatusText(bool disabled)
{
    return disabled ? u"禁用"_s : u"启用"_s;
}

unsigned ModuleRowTextColour(bool disabled)
{
    return disabled ? kDisabledRowTextColour : kEnabledRowTextColour;
}

QString ModuleFolder(const ModuleListKind& kind, const QString& serverFolder)
{
    // "srv" and "srv/" both lead to "srv/plugins/".
    const QString server = serverFolder.endsWith(u'/') ? serverFolder : serverFolder + u'/';
    return server + kind.folderName + u'/';
}

ModuleListing ListModules(const ModuleListKind& kind, const QString& serverFolder)
{
    const QString folder = ModuleFolder(kind, serverFolder);
    QStringList names;
    EnumerateFiles(folder, u"*.*"_s, names, false, false, kind.recursive);

    ModuleListing listing;
    for (const QString& name : std::as_const(names)) {
        // The folder ends in a slash and the name may hold a subfolder, so joining them gives the
        // full path.
        const QString path = folder + name;
        ModuleRow row;
        row.name = name;
        row.disabled = IsDisabledModuleName(name);
        row.sizeText = GetFileSizeText(path, true);
        FormatFileTime(path, &row.installTime);
        if (row.disabled)
            ++listing.disabledCount;
        listing.rows.append(row);
    }
    return listing;
}

FileManagerView ModuleListView(const ModuleListKind& kind, int rowCount)
{
    FileManagerView view;
    const QString prefix = u"文件管理 | "_s + kind.noun + u" ["_s;
    if (rowCount > 0) {
        view.page = kind.page;
        // Three plugins give "文件管理 | 插件 [共3个插件]".
        view.caption = prefix + u"共"_s + QString::number(rowCount) + u"个"_s + kind.noun + u"]"_s;
        (kind.page == kPluginList.page ? view.pluginLinkBold : view.modLinkBold) = true;
    } else {
        view.caption = prefix + u"无"_s + kind.noun + u"文件]"_s;
    }
    return view;
}

FileManagerView DirectoryTreeView(int nodeCount)
{
    FileManagerView view;
    // The tree's caption is the same with and without nodes; only page and bold link depend on the
    // count.
    view.caption = QString::fromUtf16(kDirectoryTreeCaption);
    if (nodeCount > 0) {
        view.page = kFileManagerTreePage;
        view.treeLinkBold = true;
    }
    return view;
}

ModuleMenuState ModuleMenuStateFor(const ModuleRow* selected)
{
    ModuleMenuState state;
    // A row without a name counts as no selection.
    if (!selected || selected->name.isEmpty())
        return state;
    state.remove = state.recycle = true;
    // Exactly one of enable and disable is offered for a selected row.
    state.enable = selected->disabled;
    state.disable = !selected->disabled;
    return state;
}
