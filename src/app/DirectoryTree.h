#pragma once

#include <QString>

#include <optional>

class QTreeWidgetItem;
struct TreeNode;

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The directory tree of the file-manager page and its menu "结构图管理".
class DirectoryTree {
public:
    explicit DirectoryTree(gui::EventRegistry& registry);
    DirectoryTree(const DirectoryTree&) = delete;
    DirectoryTree& operator=(const DirectoryTree&) = delete;

    void attach(gui::Form& form);

    // Adds the entries below folder under parent (nullptr: the top level) and
    // shows the tree's view of the page. Every node keeps its node path and
    // the kind of entry it was listed as.
    void fill(const QString& folder, QTreeWidgetItem* parent);
    // Rebuilds the tree from the server folder and sets the page's caption.
    void reload();

    // The menu and its four actions, on the selected node.
    void showMenu();
    void openFolder();
    void openFile();
    void deleteItem();
    void recycleFile();

private:
    std::optional<TreeNode> selectedNode() const;
    void openNode(const TreeNode& node);
    bool askToDelete(const QString& question);

    gui::Form* form_ = nullptr;
};

// Rebuilds the main window's tree; nothing while there is none.
void ReloadDirectoryTree();

// The node path of an item: the captions from the top down, joined by "/".
QString GetTreeNodePath(const QTreeWidgetItem* item);
