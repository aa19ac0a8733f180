#include "app/GlobalObjects.h"

#include "app/Launcher.h"
#include "app/ServerRunBinder.h"
#include "app/WebServices.h"
#include "desktop/TaskbarButton.h"
#include "gui/ListViewColours.h"
#include "gui/TrayIcon.h"
#include "runtime/ProgramFolderLock.h"
#include "runtime/RunController.h"
#include "runtime/ServerRun.h"
#include "web/UpdateInfo.h"

namespace {
std::unique_ptr<GlobalObjects> g_objects;
}

GlobalObjects* Globals()
{
    return g_objects.get();
}

void BuildGlobalObjects()
{
    ReleaseGlobalObjects();
    auto objects = std::make_unique<GlobalObjects>();
    objects->trayIcon = std::make_unique<TrayIcon>();
    objects->serverRun = std::make_unique<ServerRun>();
    objects->runController = std::make_unique<RunController>(*objects->serverRun, objects->launchProfile);
    BindServerRun(*objects->serverRun, *objects->runController, objects->players);
    objects->taskbarButton = std::make_unique<TaskbarButton>();
    objects->modListColours = std::make_unique<ListViewColours>();
    objects->pluginListColours = std::make_unique<ListViewColours>();
    objects->web = std::make_unique<WebServices>();
    g_objects = std::move(objects);
}

void ReleaseGlobalObjects()
{
    if (!g_objects)
        return;
    // No answer from the network arrives after this point.
    g_objects->web.reset();
    g_objects->trayIcon.reset();
    // The controller goes before the run it carries on.
    g_objects->runController.reset();
    g_objects->serverRun.reset();
    g_objects->taskbarButton.reset();
    g_objects->modListColours.reset();
    g_objects->pluginListColours.reset();
    g_objects.reset();
    UpdateInfo() = {};
}

void ResetGlobalObjectsForTest()
{
    app::UnloadMainWindow();
    ReleaseGlobalObjects();
    // A run that a test left behind holds the program folder no longer.
    UnlockProgramFolder();
}
