#pragma once

#include "files/ModuleChanges.h"
#include "files/ModuleList.h"

#include <QObject>

// A plugin or mod folder as the program remembers it: its listing and the
// number of disabled files in it, refreshed after every change made through it
// and whenever the page asks. The list on the file-manager page and the
// dashboard's counts show it.
class ModuleFolderModel : public QObject {
    Q_OBJECT
public:
    // `serverFolder` is asked at every refresh, so a folder that moves with the
    // program (tests) is followed.
    ModuleFolderModel(const ModuleListKind& kind, std::function<QString()> serverFolder, QObject* parent = nullptr);

    const ModuleListKind& kind() const { return kind_; }
    const ModuleListing& listing() const { return listing_; }
    const QList<ModuleRow>& rows() const { return listing_.rows; }
    int disabledCount() const { return listing_.disabledCount; }
    // The row of that name; nullptr when the folder holds none.
    const ModuleRow* find(const QString& name) const;

    // Lists the folder again.
    void refresh();

    // The changes of the list's menu on the file `name` (a row's name), then a
    // refresh. Refusals while a server runs are the caller's (RefuseWhileRunning).
    ModuleChange change(ModuleAction action, const QString& name);
    ModuleInstall install(const QStringList& chosenPaths);

Q_SIGNALS:
    void changed();

private:
    const ModuleListKind& kind_;
    std::function<QString()> serverFolder_;
    ModuleListing listing_;
};
