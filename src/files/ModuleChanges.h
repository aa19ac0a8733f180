#pragma once

#include "files/ContainedEntry.h"
#include "files/ModuleList.h"

#include <QString>
#include <QStringList>
#include <optional>

// Changes to the files of a plugin or mod list. Each acts on a row's name below
// the list's folder and does nothing for an empty name or one that leads out of
// the folder. Each is refused when a folder on the way from the server folder
// (the list's folder itself too) is a link.

enum class ModuleAction { Install, Disable, Enable, Delete, Recycle };

// While a server runs, every change but installing is refused: disabling and
// enabling with a message box (OK button, no icon), deleting and recycling with
// a warning balloon titled "错误".
struct ModuleRefusal {
    QString text;
    bool balloon = false;
    QString balloonTitle;
};
std::optional<ModuleRefusal> RefuseWhileRunning(const ModuleListKind& kind, ModuleAction action,
                                                bool serverRunning);

using ModuleChange = EntryChange;

// Renames name to name + ".ban" or back, in the file's own folder; refused when
// the new name is taken, so no file is ever replaced.
ModuleChange DisableModule(const ModuleListKind& kind, const QString& serverFolder, const QString& name);
ModuleChange EnableModule(const ModuleListKind& kind, const QString& serverFolder, const QString& name);
ModuleChange DeleteModule(const ModuleListKind& kind, const QString& serverFolder, const QString& name);
ModuleChange RecycleModule(const ModuleListKind& kind, const QString& serverFolder, const QString& name);

// The information balloons after a deletion or recycling succeeded.
QString ModuleDeletedBalloon(const ModuleListKind& kind, const QString& name);
QString ModuleRecycledBalloon(const ModuleListKind& kind, const QString& name);

// The install dialog's title; its filter is kind.dialogFilter.
QString ModuleDialogTitle(const ModuleListKind& kind);

struct ModuleInstall {
    QStringList installed;  // file names now in the list's folder
    QStringList errors;     // one text per file that could not be installed
};

// Copies each chosen file whose extension is exactly ".jar" into the list's
// folder (creating the server folder and the list's folder when missing),
// replacing a file of the same name. A copy is written to a temporary name and
// renamed into place, so a failure leaves the old file. Other files (".JAR", a
// ".zip" mod) are skipped; a file chosen from the folder itself stays as it is.
// Neither is counted as installed.
ModuleInstall InstallModules(const ModuleListKind& kind, const QString& serverFolder,
                             const QStringList& chosenPaths);

// The information balloon after installing: one file by its name without
// extension, more by their number; the empty text when nothing was installed.
QString ModuleInstalledBalloon(const ModuleListKind& kind, const ModuleInstall& result);
