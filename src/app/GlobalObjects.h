#pragma once

#include "files/ModuleFolderModel.h"
#include "runtime/CommandHistory.h"
#include "runtime/ConsoleColouring.h"
#include "runtime/LaunchProfile.h"
#include "runtime/PlayerRoster.h"
#include "runtime/TaskSchedule.h"

#include "core/ProgramFolder.h"

#include <QPersistentModelIndex>

#include <memory>

class ListViewColours;
class RunController;
class ServerRun;
class TaskbarButton;
class TrayIcon;
struct WebServices;

// The task editor's change mode: the row by its index, and the same row
// followed through the list's changes, so a row that was removed or moved is
// noticed. Row -1: add mode.
struct TaskEditorState {
    int row = -1;
    QPersistentModelIndex pinned;
};

// The program-wide objects, built before any window exists and released once
// when the program ends. Nothing program-wide lives anywhere else, so
// ReleaseGlobalObjects followed by BuildGlobalObjects is a fresh start.
struct GlobalObjects {
    // Built in this order, released in this order.
    std::unique_ptr<TrayIcon> trayIcon;
    std::unique_ptr<ServerRun> serverRun;
    std::unique_ptr<RunController> runController;
    std::unique_ptr<TaskbarButton> taskbarButton;
    std::unique_ptr<ListViewColours> modListColours;
    std::unique_ptr<ListViewColours> pluginListColours;
    std::unique_ptr<WebServices> web;

    // What the program remembers, shown by the pages and kept apart from them.
    TaskSchedule tasks;
    PlayerRoster players;
    ModuleFolderModel plugins{::kPluginList, &ServerFolder};
    ModuleFolderModel mods{::kModList, &ServerFolder};
    LaunchProfile launchProfile;

    // What the user sent to the server, for Up and Down in the input box.
    CommandHistoryWalk commandHistory;
    // The console's styles: rebuilt when colouring is switched, not per read.
    ConsoleStyle consoleStyle{QStringLiteral(u"宋体"), 9, 0xFF000000u};
    ConsoleKeywordTable keywordStyles;
    TaskEditorState taskEditor;
};

// The objects while the program runs; nullptr before BuildGlobalObjects and
// after ReleaseGlobalObjects.
GlobalObjects* Globals();

// Builds the objects afresh (releasing any built before).
void BuildGlobalObjects();
// The exit routine: releases the objects in their order. A running server is
// not stopped here.
void ReleaseGlobalObjects();

// Back to the state before start-up, in one call for tests: the main window
// and every program-wide object go, and no program folder stays locked.
void ResetGlobalObjectsForTest();
