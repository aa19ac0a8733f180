/*
 * Carries out the changes offered for rows of a plugin or mod list as file operations below the
 * server folder. Disable, enable, delete and recycle build a ContainedEntry from the server folder
 * and the row's relative path, leave with a default result when it is not inside, refuse when a
 * link lies on the way, and only then touch the disk. Installing copies the chosen files one by
 * one and collects names and error texts. No state is kept between calls, and the changes do not
 * check whether a server runs, so a caller asks RefuseWhileRunning first.
 */
#include "files/ModuleChanges.h"

#include "core/RegularFile.h"
#include "files/FileNames.h"
#include "files/RecycleBin.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

ModuleChange failed(const QString& error)
{
    return {false, error};
}

// A module as the texts name it: "插件 a.jar".
QString moduleNamed(const ModuleListKind& kind, const QString& name)
{
    return kind.noun + u' ' + name;
}

// The row's file, from the server folder on.
QString relativePath(const ModuleListKind& kind, const QString& name)
{
    // With the mod list and "sub/x.jar" this gives "mods/sub/x.jar". The list's folder is part of
    // the path, so the link check covers it too.
    return kind.folderName + u'/' + name;
}

// Refused when the way to the file goes through a link: action says what was
// to be done ("禁用插件 x.jar").
std::optional<ModuleChange> refuseLink(const ContainedEntry& entry, const QString& action)
{
    // NotInside gives nullopt here as well, so a caller that must stop there tests for it itself.
    if (entry.status() != ContainedEntry::Status::ThroughLink)
        return std::nullopt;
    return failed(LinkRefusalText(action, entry.linkPath()));
}

ModuleChange renameModule(const ModuleListKind& kind, const QString& serverFolder, const QString& name,
                          const QString& newName, const QString& verb)
{
    const ContainedEntry entry(serverFolder, relativePath(kind, name));
    // A row's name may hold a subfolder: "sub/x.jar.ban" is cut to "x.jar.ban", and the rename
    // stays in the file's own folder.
    const QString newLeaf = GetFileNameFromPath(newName, true);
    // Enabling can leave no usable name: ".ban" is chopped to nothing, "..ban" to "." and "...ban"
    // to "..".
    if (entry.status() == ContainedEntry::Status::NotInside || newLeaf.isEmpty() || newLeaf == u"."_s
        || newLeaf == u".."_s)
        return {};
    const QString action = verb + moduleNamed(kind, name);
    if (const auto refusal = refuseLink(entry, action))
        return *refusal;
    const QString what = u"无法"_s + action;
    // Asked before the rename, so that a taken name gets its own text and the existing file is
    // left alone.
    if (entry.hasSibling(newLeaf))
        return failed(what + u"：已存在同名文件 "_s + newName);
    if (!entry.renameTo(newLeaf))
        return failed(what);
    return {true, {}};
}

// Only a regular file is read: a FIFO or device would block or never end.
bool copyFile(const QString& source, const ContainedEntry& target)
{
    QFile in(source);
    if (OpenForReading(in) != ReadOpening::Opened)
        return false;
    return target.replaceContent([&in](QIODevice& out) {
        char buffer[64 * 1024];
        for (;;) {
            // read gives a negative number on an error and 0 at the end. The two must stay apart,
            // since reporting success after an error would put a truncated copy in place.
            const qint64 got = in.read(buffer, sizeof buffer);
            if (got < 0)
                return false;
            if (got == 0)
                return true;
            // A short write counts as a failure too, for instance on a full disk.
            if (out.write(buffer, got) != got)
                return false;
        }
    });
}

bool isSameFile(const QString& a, const QString& b)
{
    const QFileInfo infoA(a), infoB(b);
    // Canonical paths resolve links and "..", so two spellings of one file match. Both must exist,
    // because the canonical path of a missing file is empty and two missing files would compare
    // equal.
    return infoA.exists() && infoB.exists() && infoA.canonicalFilePath() == infoB.canonicalFilePath();
}

// Copies source into the list's folder as name; why not when it was not.
std::optional<QString> installModule(const ModuleListKind& kind, const QString& serverFolder, const QString& source,
                                     const QString& name)
{
    const ContainedEntry target(serverFolder, relativePath(kind, name), true);
    if (const auto refusal = refuseLink(target, u"安装"_s + moduleNamed(kind, name)))
        return refusal->error;
    if (!copyFile(source, target))
        return moduleNamed(kind, name) + u" 安装失败"_s;
    return std::nullopt;
}

} // namespace

std::optional<ModuleRefusal> RefuseWhileRunning(const ModuleListKind& kind, ModuleAction action,
                                                bool serverRunning)
{
    if (!serverRunning)
        return std::nullopt;
    // There is no default branch, so a compiler can warn when a new ModuleAction is not handled.
    // Deleting and recycling share one balloon.
    switch (action) {
    case ModuleAction::Install: return std::nullopt;
    case ModuleAction::Disable: return ModuleRefusal{u"开服状态下无法禁用"_s + kind.noun + u"！"_s};
    case ModuleAction::Enable: return ModuleRefusal{u"开服状态下无法解禁"_s + kind.noun + u"！"_s};
    case ModuleAction::Delete:
    case ModuleAction::Recycle: return ModuleRefusal{u"开服状态下无法删除"_s + kind.noun, true, u"错误"_s};
    }
    return std::nullopt;
}

ModuleChange DisableModule(const ModuleListKind& kind, const QString& serverFolder, const QString& name)
{
    // Without this test a second call would turn "a.jar.ban" into "a.jar.ban.ban".
    if (IsDisabledModuleName(name))
        return {};
    return renameModule(kind, serverFolder, name, name + kDisabledMark, u"禁用"_s);
}

ModuleChange EnableModule(const ModuleListKind& kind, const QString& serverFolder, const QString& name)
{
    // The mark is chopped by length alone, so this test must come first: "a.jar" would otherwise
    // become "a".
    if (!IsDisabledModuleName(name))
        return {};
    return renameModule(kind, serverFolder, name, name.chopped(kDisabledMark.size()), u"解禁"_s);
}

ModuleChange DeleteModule(const ModuleListKind& kind, const QString& serverFolder, const QString& name)
{
    const ContainedEntry entry(serverFolder, relativePath(kind, name));
    if (entry.status() == ContainedEntry::Status::NotInside)
        return {};
    if (const auto refusal = refuseLink(entry, u"删除"_s + moduleNamed(kind, name)))
        return *refusal;
    // A folder is no row: it is never removed.
    if (!entry.removeFile())
        return failed(moduleNamed(kind, name) + u" 删除失败"_s);
    return {true, {}};
}

ModuleChange RecycleModule(const ModuleListKind& kind, const QString& serverFolder, const QString& name)
{
    const ContainedEntry entry(serverFolder, relativePath(kind, name));
    if (entry.status() == ContainedEntry::Status::NotInside)
        return {};
    if (const auto refusal = refuseLink(entry, u"将"_s + moduleNamed(kind, name) + u" 移动至回收站"_s))
        return *refusal;
    // The result carries no reason for a failure, so the text names only the module.
    if (!MoveToRecycleBin(entry).ok)
        return failed(moduleNamed(kind, name) + u" 未能移动至回收站"_s);
    return {true, {}};
}

QString ModuleDeletedBalloon(const ModuleListKind& kind, const QString& name)
{
    return moduleNamed(kind, name) + u" 已成功删除"_s;
}

QString ModuleRecycledBalloon(const ModuleListKind& kind, const QString& name)
{
    return moduleNamed(kind, name) + u" 已被移动至回收站内"_s;
}

QString ModuleDialogTitle(const ModuleListKind& kind)
{
    return u"[Quillorn] Velmoor - 选择"_s + kind.noun + u" (支持多选)"_s;
}

ModuleInstall InstallModules(const ModuleListKind& kind, const QString& serverFolder,
                             const QStringList& chosenPaths)
{
    ModuleInstall result;
    const QString folder = ModuleFolder(kind, serverFolder);
    for (const QString& source : chosenPaths) {
        // Only the last part of the path is kept. Two chosen files of the same name from different
        // folders are both copied, the later one replaces the earlier, and the name is listed
        // twice.
        const QString name = GetFileNameFromPath(source, true);
        if (GetFileExtension(name) != u".jar"_s)
            continue;
        // ModuleFolder ends in a slash, so folder + name is the full target path. A match adds
        // neither a name nor an error.
        if (isSameFile(source, folder + name))
            continue;
        // A failure is noted and the loop goes on, so one bad file does not stop the others.
        if (const std::optional<QString> error = installModule(kind, serverFolder, source, name))
            result.errors << *error;
        else
            result.installed << name;
    }
    return result;
}

QString ModuleInstalledBalloon(const ModuleListKind& kind, const ModuleInstall& result)
{
    if (result.installed.size() == 1)
        return moduleNamed(kind, GetFileNameFromPath(result.installed.first(), false)) + u" 已成功安装"_s;
    if (result.installed.size() > 1)
        return u"本次成功安装 "_s + QString::number(result.installed.size()) + u" 个"_s + kind.noun;
    return {};
}
