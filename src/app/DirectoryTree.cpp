/*
 * Shows the server folder as a tree and runs the menu actions on the selected entry. fill stores a
 * path and an entry kind in each item, and selectedNode turns them back into a TreeNode, from
 * which the menu rules, questions and file operations work. Paths in the items are relative; they
 * are joined to the server folder only when an entry is opened or changed. Deleting and recycling
 * end in a full reload, so no item pointer may be kept across them. attach must have run before
 * any handler or reload, as the form is used unchecked.
 */
#include "app/DirectoryTree.h"
#include "app/AppContext.h"

#include "app/Balloon.h"
#include "app/FileManagerView.h"
#include "app/MainWindowPages.h"
#include "app/UserMessages.h"
#include "core/ProgramFolder.h"
#include "desktop/BalloonIcon.h"
#include "files/FileNames.h"
#include "files/ModuleList.h"
#include "files/TreeListing.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/Pictures.h"
#include "gui/ShellOpen.h"
#include "gui/widgets/FormWindow.h"
#include "gui/widgets/ListView.h"

#include <QAction>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNodePathRole = Qt::UserRole;
constexpr int kNodeKindRole = Qt::UserRole + 1;

// An index outside the picture list, such as -1, gives a null pixmap. QIcon ignores null pixmaps,
// so a node without a valid selected picture falls back to its normal one.
QPixmap treePicture(int index)
{
    if (index < 0 || index >= int(std::size(forms::kDirectoryTreePictures)))
        return {};
    return QPixmap::fromImage(gui::loadPicture(QString::fromUtf8(forms::kDirectoryTreePictures[index])));
}

QIcon makeNodeIcon(const TreeNode& node)
{
    QIcon icon;
    icon.addPixmap(treePicture(node.picture), QIcon::Normal);
    icon.addPixmap(treePicture(node.selectedPicture), QIcon::Selected);
    return icon;
}

// The icon of a node from the tree's image list: its picture, and its selected
// picture while it is selected. Made once per pair and kept with the context.
QIcon nodeIcon(const TreeNode& node)
{
    // Without a context there is nowhere to keep icons, so one is made for this call alone.
    AppContext* c = app::context();
    if (!c)
        return makeNodeIcon(node);
    // Both indexes form the key, because nodes may share the normal picture and still differ in
    // the selected one.
    const std::pair<int, int> key(node.picture, node.selectedPicture);
    auto it = c->treeIcons.find(key);
    if (it == c->treeIcons.end())
        it = c->treeIcons.insert(key, makeNodeIcon(node));
    return *it;
}

// The result can be empty, which openNode treats as a path that cannot be opened.
QString fullPath(const TreeNode& node)
{
    return PathInsideFolder(ServerFolder(), node.path);
}

} // namespace

DirectoryTree::DirectoryTree(gui::EventRegistry& r)
{
    r.on(forms::kDirectoryTree, gui::ev::TreeRightClick, [this] { showMenu(); });
    r.on(forms::kOpenTreeFolderItem, gui::ev::Click, [this] { openFolder(); });
    r.on(forms::kOpenTreeFileItem, gui::ev::Click, [this] { openFile(); });
    r.on(forms::kDeleteTreeItem, gui::ev::Click, [this] { deleteItem(); });
    r.on(forms::kRecycleTreeItem, gui::ev::Click, [this] { recycleFile(); });
}

void DirectoryTree::attach(gui::Form& form)
{
    form_ = &form;
}

// The selected node as the rules see it, with the node path.
std::optional<TreeNode> DirectoryTree::selectedNode() const
{
    // Only the first selected item counts. The node is a copy with name, path and kind filled in,
    // so it stays valid when the tree is cleared; the picture and parent fields are not restored.
    const QList<QTreeWidgetItem*> items = (*form_)[forms::kDirectoryTree]->selectedItems();
    if (items.isEmpty())
        return std::nullopt;
    const QTreeWidgetItem* item = items.first();
    TreeNode node;
    node.name = item->text(0);
    node.path = GetTreeNodePath(item);
    node.kind = EntryKind(item->data(0, kNodeKindRole).toInt());
    return node;
}

// Hands the node to the desktop; a node that is gone or that the desktop
// cannot open is reported.
void DirectoryTree::openNode(const TreeNode& node)
{
    const QString path = fullPath(node);
    // The empty test comes first, so ShellOpen is not called without a path.
    if (path.isEmpty() || !ShellOpen(path))
        ShowFailure(*form_, TreeOpenFailedText(node.kind, node.path));
}

bool DirectoryTree::askToDelete(const QString& question)
{
    gui::MessageRequest box;
    box.owner = form_->window();
    box.title = kMessageBoxCaption;
    box.text = question;
    box.buttons = gui::MsgButtons::YesNo;
    box.icon = gui::MsgIcon::Warning;
    return gui::messageBox(box) == gui::MsgResult::Yes;
}

void DirectoryTree::fill(const QString& folder, QTreeWidgetItem* parent)
{
    gui::ListView* tree = (*form_)[forms::kDirectoryTree];
    // Listed paths are relative to folder, so the parent's own path goes in front. Below
    // "plugins", a node "Foo/config.yml" is stored as "plugins/Foo/config.yml"; at the top level
    // nothing is added.
    const QString parentPath = parent ? GetTreeNodePath(parent) + u'/' : QString();
    const QList<TreeNode> nodes = ListDirectoryTree(folder);
    QList<QTreeWidgetItem*> items;
    items.reserve(nodes.size());
    for (const TreeNode& node : nodes) {
        // node.parent is an index into this same listing, and a negative value means directly
        // below parent. Since items grows as the loop runs, a parent must be listed before its
        // children, and every node must append exactly one item or later indexes would point at
        // the wrong one.
        QTreeWidgetItem* under = node.parent >= 0 ? items.at(node.parent) : parent;
        auto* item = under ? new QTreeWidgetItem(under) : new QTreeWidgetItem(tree);
        item->setText(0, node.name);
        item->setData(0, kNodePathRole, parentPath + node.path);
        item->setData(0, kNodeKindRole, int(node.kind));
        item->setIcon(0, nodeIcon(node));
        if (node.bold) {
            QFont font = item->font(0);
            font.setBold(true);
            item->setFont(0, font);
        }
        items.append(item);
    }
    // Comes after the loop because the view is chosen from the number of top-level items. It also
    // switches the inner tab, so filling the tree brings its view to the front.
    ShowFileManagerView(*form_, DirectoryTreeView(tree->topLevelItemCount()));
}

void DirectoryTree::reload()
{
    gui::Form& form = *form_;
    // fill only adds, so without the clear each reload would show the entries again.
    form[forms::kDirectoryTree]->clear();
    fill(ServerFolder(), nullptr);
}

void DirectoryTree::showMenu()
{
    const std::optional<TreeNode> node = selectedNode();
    if (!node)
        return;
    gui::Form& form = *form_;
    const TreeMenuState state = TreeMenuStateFor(&*node);
    // The items are set before the popup opens, so the menu appears with the state that fits this
    // node.
    form[forms::kOpenTreeFolderItem]->setEnabled(state.openFolder);
    form[forms::kOpenTreeFileItem]->setEnabled(state.openWithDefault);
    form[forms::kDeleteTreeItem]->setEnabled(state.remove);
    form[forms::kRecycleTreeItem]->setEnabled(state.recycle);
    gui::popupMenu(form[forms::kTreeMenu]);
}

void DirectoryTree::openFolder()
{
    const std::optional<TreeNode> node = selectedNode();
    // The rule is asked again for the node selected now, so the action does not depend on the
    // enabled state left from the last time the menu was shown.
    if (node && TreeMenuStateFor(&*node).openFolder)
        openNode(*node);
}

void DirectoryTree::openFile()
{
    const std::optional<TreeNode> node = selectedNode();
    if (node && TreeMenuStateFor(&*node).openWithDefault)
        openNode(*node);
}

void DirectoryTree::deleteItem()
{
    const std::optional<TreeNode> node = selectedNode();
    if (!node)
        return;
    if (askToDelete(TreeDeleteQuestion(node->kind, node->path))) {
        const EntryChange change = RemoveTreeEntry(ServerFolder(), node->path, node->kind);
        if (change.done)
            ShowBalloon(kNoticeTitle, TreeDeletedBalloon(node->kind, node->path), BalloonInformation);
        else
            ShowFailure(*form_, change.error);
    }
    // Runs after a No and after a failure too, so the tree shows what is on disk whatever the
    // outcome.
    reload();
}

void DirectoryTree::recycleFile()
{
    const std::optional<TreeNode> node = selectedNode();
    if (!node)
        return;
    if (askToDelete(TreeRecycleQuestion(node->path))) {
        // Recycling takes no entry kind, unlike RemoveTreeEntry, which is told the kind the entry
        // was listed as.
        const EntryChange change = RecycleTreeEntry(ServerFolder(), node->path);
        if (change.done)
            ShowBalloon(kNoticeTitle, TreeRecycledBalloon(node->path), BalloonInformation);
        else
            ShowFailure(*form_, change.error);
    }
    reload();
}

void ReloadDirectoryTree()
{
    if (DirectoryTree* tree = app::page(&MainWindowPages::directoryTree))
        tree->reload();
}

// Reads the path stored by fill and does not look at the captions. A null item gives an empty
// string.
QString GetTreeNodePath(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kNodePathRole).toString() : QString();
}
