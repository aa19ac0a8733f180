/*
 * Walks the server folder depth first into a flat list of nodes linked by parent index, and
 * supplies the pictures, menu state, texts and delete or recycle actions for such nodes. A node is
 * appended before its children, so its index is smaller than theirs. Deleting and recycling build
 * a new ContainedEntry from the server folder and the node path on each call, so they work on the
 * disk as it is then and not as it was listed.
 */
#include "files/TreeListing.h"

#include "files/FileNames.h"
#include "files/RecycleBin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Folders (and links to them) first, each group in name order.
QList<FolderEntry> readFolder(const QString& folder)
{
    QList<FolderEntry> entries = ReadFolderEntries(folder);
    // The partition has to be stable to keep the name order inside both groups: a.txt, b/, c.txt,
    // d/ becomes b/, d/, a.txt, c.txt.
    std::stable_partition(entries.begin(), entries.end(),
                          [](const FolderEntry& entry) { return IsFolderKind(entry.kind); });
    return entries;
}

void fill(const QString& folder, int parent, const QString& parentPath, QList<TreeNode>& nodes)
{
    for (const FolderEntry& entry : readFolder(folder)) {
        TreeNode node;
        node.name = entry.name;
        node.path = parentPath.isEmpty() ? entry.name : parentPath + u'/' + entry.name;
        node.parent = parent;
        node.kind = entry.kind;
        if (IsFolderKind(entry.kind)) {
            node.bold = true;
            node.picture = kClosedFolderPicture;
            node.selectedPicture = kOpenFolderPicture;
        } else {
            node.picture = node.selectedPicture = TreeFilePicture(entry.name);
        }
        nodes.append(node);
        // The index is taken after the append, so it is that of the node just added. The recursion
        // gets a number and the local node's path, not a reference into nodes, because the growing
        // list may move its elements.
        if (entry.kind == EntryKind::Folder)
            fill(folder + entry.name + u'/', int(nodes.size()) - 1, node.path, nodes);
    }
}

// A node as the texts name it: folders (and links to them) in the folder wording.
QString nodeNamed(EntryKind kind, const QString& nodePath)
{
    return (IsFolderKind(kind) ? u"文件夹 "_s : u"文件 "_s) + nodePath;
}

} // namespace

QList<TreeNode> ListDirectoryTree(const QString& folder)
{
    QList<TreeNode> nodes;
    fill(folder.endsWith(u'/') ? folder : folder + u'/', -1, QString(), nodes);
    return nodes;
}

int TreeFilePicture(const QString& name)
{
    const QString extension = GetFileExtension(name);
    if (extension == u".jar"_s)
        return kJarPicture;
    if (extension == u".json"_s)
        return kJsonPicture;
    if (extension == u".yml"_s)
        return kYamlPicture;
    if (extension == u".gz"_s || extension == u".zip"_s)
        return kArchivePicture;
    return kDocumentPicture;
}

QString GetTreeNodePath(const QList<TreeNode>& nodes, int index)
{
    if (index < 0 || index >= nodes.size())
        return {};
    QString path = nodes[index].name;
    // A parent always comes before its children, so the walk ends.
    for (int at = nodes[index].parent; at >= 0 && at < index; at = nodes[at].parent) {
        // With plugins (0), Demo (1, parent 0) and config.yml (2, parent 1), index 2 builds
        // "config.yml", "Demo/config.yml" and then "plugins/Demo/config.yml".
        path.prepend(nodes[at].name + u'/');
        index = at;
    }
    return path;
}

TreeMenuState TreeMenuStateFor(const TreeNode* selected)
{
    TreeMenuState state;
    if (!selected)
        return state;
    state.remove = state.recycle = true;
    switch (selected->kind) {
    case EntryKind::Folder:
    case EntryKind::FolderLink: state.openFolder = true; break;
    case EntryKind::File: {
        const QString extension = GetFileExtension(selected->name);
        state.openWithDefault = extension != u".jar"_s && extension != u".mca"_s;
        break;
    }
    case EntryKind::Special: break;
    }
    return state;
}

QString TreeOpenFailedText(EntryKind kind, const QString& nodePath)
{
    return nodeNamed(kind, nodePath) + u" 打开失败"_s;
}

QString TreeDeleteQuestion(EntryKind kind, const QString& nodePath)
{
    return (IsFolderKind(kind) ? u"你确定要删除文件夹\r\n"_s : u"你确定要删除文件\r\n"_s) + nodePath;
}

QString TreeDeletedBalloon(EntryKind kind, const QString& nodePath)
{
    return nodeNamed(kind, nodePath) + u" 已成功删除"_s;
}

QString TreeRecycleQuestion(const QString& nodePath)
{
    return TreeDeleteQuestion(EntryKind::File, nodePath);
}

QString TreeRecycledBalloon(const QString& nodePath)
{
    return nodeNamed(EntryKind::File, nodePath) + u" 已被移动至回收站内"_s;
}

EntryChange RemoveTreeEntry(const QString& serverFolder, const QString& nodePath, EntryKind listedKind)
{
    const QString what = nodeNamed(listedKind, nodePath);
    const ContainedEntry entry(serverFolder, nodePath);
    QString link = entry.linkPath();
    bool done = false;
    if (listedKind == EntryKind::Folder) {
        // A folder that became a link is not followed, nor taken for the link.
        if (entry.isLink())
            link = nodePath;
        else
            done = entry.removeFolder();
    } else {
        done = entry.removeFile();
    }
    // Tested before done, so that a link on the way is named to the user instead of giving the
    // plain failure text.
    if (!link.isEmpty())
        return {false, LinkRefusalText(u"删除"_s + what, link)};
    return {done, done ? QString() : what + u" 删除失败"_s};
}

EntryChange RecycleTreeEntry(const QString& serverFolder, const QString& nodePath)
{
    // Recycling names every node a file.
    const QString what = nodeNamed(EntryKind::File, nodePath);
    const ContainedEntry entry(serverFolder, nodePath);
    if (entry.status() == ContainedEntry::Status::ThroughLink)
        return {false, LinkRefusalText(u"将"_s + what + u" 移动至回收站"_s, entry.linkPath())};
    // reached() comes first, so the recycle bin is not called for an entry that was not reached;
    // both failures share the text below.
    if (entry.reached() && MoveToRecycleBin(entry).ok)
        return {true, {}};
    return {false, what + u" 未能移动至回收站"_s};
}
