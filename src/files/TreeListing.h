#pragma once

#include "files/ContainedEntry.h"
#include "files/DirectoryEntries.h"

#include <QList>
#include <QString>

// The directory tree of the server folder as data: what the tree control shows
// and what its menu may do with a node.

// Pictures of the tree's image list, by index.
inline constexpr int kClosedFolderPicture = 0;
inline constexpr int kOpenFolderPicture = 1;
inline constexpr int kDocumentPicture = 2;
inline constexpr int kJarPicture = 3;
inline constexpr int kJsonPicture = 4;
inline constexpr int kYamlPicture = 5;
inline constexpr int kArchivePicture = 6;

struct TreeNode {
    QString name;      // the caption: the bare name of the entry
    QString path;      // the node path: captions from the top down, joined by "/"
    int parent = -1;   // index of the parent node in the list, -1 at the top
    EntryKind kind = EntryKind::File;
    bool bold = false;
    int picture = kDocumentPicture;
    int selectedPicture = kDocumentPicture;
};

// Every entry below folder, each parent before its children and, within one
// parent, folders (links to folders among them) before files, each group in
// name order (NaturalLess). Folders are bold with the closed and opened folder
// pictures; files get the picture of their exact, case-sensitive extension
// (".jar", ".json", ".yml", ".gz" or ".zip", else the document). A link to a
// folder is listed but not entered, so a link loop ends; sockets and FIFOs are
// listed, never opened. A folder that cannot be read shows no children.
QList<TreeNode> ListDirectoryTree(const QString& folder);

// The picture of a file node.
int TreeFilePicture(const QString& name);

// The node path of nodes[index], walking up through the parents.
QString GetTreeNodePath(const QList<TreeNode>& nodes, int index);

// Which items of the menu "结构图管理" are enabled for the selected node
// (nullptr: nothing selected, nothing enabled). A folder opens as a folder; a
// file opens with its default program, except ".jar" and ".mca" files; a
// socket, FIFO or broken link opens in neither way.
struct TreeMenuState {
    bool openFolder = false;       // "打开文件夹"
    bool openWithDefault = false;  // "使用默认软件打开"
    bool remove = false;           // "删除此文件"
    bool recycle = false;          // "移动此文件至回收站"
    bool operator==(const TreeMenuState&) const = default;
};
TreeMenuState TreeMenuStateFor(const TreeNode* selected);

// The caption of the file-manager page while it shows the tree.
inline constexpr char16_t kDirectoryTreeCaption[] = u"文件管理 | 目录结构 [右键项管理]";

// What the user is told when a node could not be opened.
QString TreeOpenFailedText(EntryKind kind, const QString& nodePath);

// The question before deleting a node and the balloon after it was deleted;
// folders (and links to them) get the folder wording.
QString TreeDeleteQuestion(EntryKind kind, const QString& nodePath);
QString TreeDeletedBalloon(EntryKind kind, const QString& nodePath);
// Recycling asks and reports in the file wording, whatever the node is.
QString TreeRecycleQuestion(const QString& nodePath);
QString TreeRecycledBalloon(const QString& nodePath);

// Deletes the node at nodePath below serverFolder, as what it was listed as: a
// folder with everything inside it, anything else (a link to a folder too) by
// itself. Not done, changing nothing, when nodePath is empty or leads outside
// serverFolder, when the entry is no longer of the listed kind (a file that
// became a folder is not deleted recursively), and refused when a folder on
// the way, or a listed folder itself, is now a link. The error is the text the
// user is told.
EntryChange RemoveTreeEntry(const QString& serverFolder, const QString& nodePath, EntryKind listedKind);
// Moves the node at nodePath to the recycle bin, on the same terms.
EntryChange RecycleTreeEntry(const QString& serverFolder, const QString& nodePath);
