#pragma once

#include "files/ModuleFolderModel.h"
#include "runtime/CommandHistory.h"
#include "runtime/ConsoleColouring.h"
#include "runtime/LaunchProfile.h"
#include "config/WindowPreferences.h"
#include "runtime/PlayerRoster.h"
#include "runtime/TaskSchedule.h"

#include "core/ProgramFolder.h"

#include <QHash>
#include <QIcon>

#include <memory>

class ListViewColours;
class QWidget;
class RunController;
class ServerRun;
class TaskbarButton;
class TrayIcon;
struct WebServices;
class MainWindow;
struct MainWindowPages;

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The one context of the program: the objects built before any window exists
// and released once when the program ends (the models, the run and its
// controller, the web services, the tray and taskbar objects), and the main
// window while it is loaded. Nothing program-wide lives anywhere else, so
// releasing the context and building it again is a fresh start. Pages are
// given what they use of it when they are built; the free functions that stand
// for the program's routines reach it through app::context().
struct AppContext {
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
    WindowPreferences windowPreferences;

    // What the user sent to the server, for Up and Down in the input box.
    CommandHistoryWalk commandHistory;
    // The console's styles: rebuilt when colouring is switched, not per read.
    ConsoleStyle consoleStyle{QStringLiteral(u"宋体"), 9, 0xFF000000u};
    ConsoleKeywordTable keywordStyles;

    // The directory tree's node icons, made once per picture pair.
    QHash<std::pair<int, int>, QIcon> treeIcons;

    // The main window while it is loaded (LoadMainWindow), with the parts of it
    // that the program's routines reach.
    std::shared_ptr<MainWindow> window;
    gui::EventRegistry* registry = nullptr;
    gui::Form* form = nullptr;
    MainWindowPages* pages = nullptr;

    // Destroys the main window, if one is loaded, while what it names still
    // exists; then forgets its parts.
    void closeWindow();
};

namespace app {
// The context while the program runs; nullptr before BuildGlobalObjects and
// after ReleaseGlobalObjects.
AppContext* context();
// The main window's form; nullptr while there is none.
gui::Form* mainForm();
// The main window itself, the owner of the questions that routines outside
// its pages ask; nullptr while there is none.
QWidget* mainWindow();
} // namespace app

// Releases the context's objects in their order, the main window first. A
// running server is not stopped here.
void ReleaseAppContext();
// Makes `context` the program's context (releasing one set before).
void SetAppContext(std::unique_ptr<AppContext> context);
