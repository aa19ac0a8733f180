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

GlobalObjects* Globals()
{
    return app::context();
}

void BuildGlobalObjects()
{
    ReleaseAppContext();
    auto context = std::make_unique<AppContext>();
    context->trayIcon = std::make_unique<TrayIcon>();
    context->serverRun = std::make_unique<ServerRun>();
    context->runController = std::make_unique<RunController>(*context->serverRun, context->launchProfile);
    BindServerRun(*context->serverRun, *context->runController, context->players);
    context->taskbarButton = std::make_unique<TaskbarButton>();
    context->modListColours = std::make_unique<ListViewColours>();
    context->pluginListColours = std::make_unique<ListViewColours>();
    context->web = std::make_unique<WebServices>();
    SetAppContext(std::move(context));
}

void ReleaseGlobalObjects()
{
    ReleaseAppContext();
}

void ResetGlobalObjectsForTest()
{
    app::UnloadMainWindow();
    ReleaseGlobalObjects();
    // A run that a test left behind holds the program folder no longer.
    UnlockProgramFolder();
}
