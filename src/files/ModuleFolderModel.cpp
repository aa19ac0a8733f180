/*
 * Keeps the last listing of one module folder and reads it again after each change or
 * installation, then signals changed().
 */
#include "files/ModuleFolderModel.h"

// Only a reference to kind is held, so it must outlive the model.
ModuleFolderModel::ModuleFolderModel(const ModuleListKind& kind, std::function<QString()> serverFolder,
                                     QObject* parent)
    : QObject(parent), kind_(kind), serverFolder_(std::move(serverFolder))
{
}

// The pointer leads into listing_, which the next refresh replaces, so it must not be kept across
// a change.
const ModuleRow* ModuleFolderModel::find(const QString& name) const
{
    for (const ModuleRow& row : listing_.rows)
        if (row.name == name)
            return &row;
    return nullptr;
}

void ModuleFolderModel::refresh()
{
    // The new listing is stored before the signal, so slots already see it.
    listing_ = ListModules(kind_, serverFolder_());
    Q_EMIT changed();
}

ModuleChange ModuleFolderModel::change(ModuleAction action, const QString& name)
{
    const QString server = serverFolder_();
    ModuleChange result;
    switch (action) {
    case ModuleAction::Disable: result = DisableModule(kind_, server, name); break;
    case ModuleAction::Enable: result = EnableModule(kind_, server, name); break;
    case ModuleAction::Delete: result = DeleteModule(kind_, server, name); break;
    case ModuleAction::Recycle: result = RecycleModule(kind_, server, name); break;
    case ModuleAction::Install: break;
    }
    // Runs after a failed change too.
    refresh();
    return result;
}

ModuleInstall ModuleFolderModel::install(const QStringList& chosenPaths)
{
    ModuleInstall result = InstallModules(kind_, serverFolder_(), chosenPaths);
    refresh();
    return result;
}
