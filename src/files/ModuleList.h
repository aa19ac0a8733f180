#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The plugin and mod lists of the file-manager page: one list manager for both,
// told apart by a ModuleListKind. A module is disabled when its file name ends
// in ".ban" (exactly, case-sensitive); disabling appends the mark, enabling
// removes it, and nothing else records the state.

struct ModuleListKind {
    QString folderName;    // below the server folder
    bool recursive;        // whether subfolders are listed
    QString noun;          // the word in every text: "插件" or "模组"
    int page;              // the page of the file-manager tabs that shows the list
    QString dialogFilter;  // the install dialog's filter
};

extern const ModuleListKind kPluginList;  // plugins/, files directly in it
extern const ModuleListKind kModList;     // mods/, with all its subfolders

inline constexpr int kFileManagerTreePage = 2;
inline constexpr int kFileManagerEmptyPage = 3;

// Windows colour values (0x00BBGGRR) of the list rows, in every column.
inline constexpr unsigned kEnabledRowTextColour = 0x000000;
inline constexpr unsigned kDisabledRowTextColour = 0x808080;
inline constexpr unsigned kRowBackgroundColour = 0xFFFFFF;

inline const QString kDisabledMark = QStringLiteral(".ban");
bool IsDisabledModuleName(const QString& name);

struct ModuleRow {
    QString name;         // column 0: the file name, ".ban" included; in a
                          // subfolder its path below the list's folder ("sub/x.jar")
    QString sizeText;     // column 1: FormatByteSize of the file
    QString installTime;  // column 2: the file's creation time text
    bool disabled = false;
};

// Column 3.
QString ModuleStatusText(bool disabled);
unsigned ModuleRowTextColour(bool disabled);

struct ModuleListing {
    QList<ModuleRow> rows;
    int disabledCount = 0;  // DisabledPluginCount / DisabledModCount
};

// The list's folder: serverFolder + folderName + "/".
QString ModuleFolder(const ModuleListKind& kind, const QString& serverFolder);

// Every file of the list's folder (and, for mods, of its subfolders) in the
// order EnumerateFiles gives; a missing folder gives no rows.
ModuleListing ListModules(const ModuleListKind& kind, const QString& serverFolder);

// What the file-manager page shows after a list was filled: the list's page,
// its caption and its link in bold when it has rows; the empty page and the
// "no files" caption when it has none. The other two links are never bold.
struct FileManagerView {
    int page = kFileManagerEmptyPage;
    QString caption;
    bool pluginLinkBold = false;
    bool modLinkBold = false;
    bool treeLinkBold = false;
    bool operator==(const FileManagerView&) const = default;
};
FileManagerView ModuleListView(const ModuleListKind& kind, int rowCount);
FileManagerView DirectoryTreeView(int nodeCount);

// Which items of the list's menu are enabled for the selected row (nullptr:
// none selected; only adding remains).
struct ModuleMenuState {
    bool install = true;
    bool remove = false;
    bool enable = false;   // "解禁…"
    bool disable = false;  // "禁用…"
    bool recycle = false;
    bool operator==(const ModuleMenuState&) const = default;
};
ModuleMenuState ModuleMenuStateFor(const ModuleRow* selected);
