#pragma once

#include <QString>

class QTreeWidgetItem;

// Fills the directory tree from a folder below the given node (nullptr: the top).
void FillDirectoryTree(const QString& folder, QTreeWidgetItem* parent);
