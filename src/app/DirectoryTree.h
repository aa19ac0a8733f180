#pragma once

#include <QString>

class QTreeWidgetItem;

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The directory tree of the file-manager page.

// Adds the entries below folder under parent (nullptr: the top level) and
// shows the tree's view of the page. Every node keeps its node path and the
// kind of entry it was listed as.
void FillDirectoryTree(gui::Form& form, const QString& folder, QTreeWidgetItem* parent);
// Rebuilds the tree from the server folder and sets the page's caption.
void ReloadDirectoryTree(gui::Form& form);

// The node path of an item: the captions from the top down, joined by "/".
QString GetTreeNodePath(const QTreeWidgetItem* item);

// The menu "结构图管理" and its four actions, on the selected node.
void OnFileTreeRightClick(gui::Form& form);
void OpenTreeFolder(gui::Form& form);
void OnTreeOpenMenuClick(gui::Form& form);
void DeleteTreeItem(gui::Form& form);
void RecycleTreeFile(gui::Form& form);

void InstallDirectoryTreeHandlers(gui::EventRegistry& registry);
