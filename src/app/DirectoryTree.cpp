#include "app/DirectoryTree.h"

// The tree stays empty until the file manager is built.
void FillDirectoryTree(const QString&, QTreeWidgetItem*) {}
