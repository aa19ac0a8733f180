/*
 * Holds the program's single context and hands out the window parts in it, answering nullptr for
 * what is not there. Setting a context first releases the one before; a release destroys the
 * window ahead of the objects it names, then the rest in a fixed order, and does nothing when no
 * context is set.
 */
#include "app/AppContext.h"

#include "app/WebServices.h"
#include "desktop/TaskbarButton.h"
#include "gui/Form.h"
#include "gui/widgets/FormWindow.h"
#include "gui/ListViewColours.h"
#include "gui/TrayIcon.h"
#include "runtime/RunController.h"
#include "runtime/ServerRun.h"
#include "web/UpdateInfo.h"

namespace {
std::unique_ptr<AppContext> g_context;
}

namespace app {

AppContext* context()
{
    return g_context.get();
}

gui::Form* mainForm()
{
    return g_context ? g_context->form : nullptr;
}

QWidget* mainWindow()
{
    return g_context && g_context->form ? g_context->form->window() : nullptr;
}

MainWindowPages* pages()
{
    return g_context ? g_context->pages : nullptr;
}

} // namespace app

void AppContext::closeWindow()
{
    // Moving the pointer out empties `window` before the window's destructor runs, while `pages`,
    // `form` and `registry` keep their values until it has finished.
    std::shared_ptr<MainWindow> closing = std::move(window);
    closing.reset();
    pages = nullptr;
    form = nullptr;
    registry = nullptr;
}

void SetAppContext(std::unique_ptr<AppContext> context)
{
    ReleaseAppContext();
    g_context = std::move(context);
}

void ReleaseAppContext()
{
    if (!g_context)
        return;
    g_context->closeWindow();
    // No answer from the network arrives after this point.
    g_context->web.reset();
    g_context->trayIcon.reset();
    // The controller goes before the run it carries on.
    g_context->runController.reset();
    g_context->serverRun.reset();
    g_context->taskbarButton.reset();
    g_context->modListColours.reset();
    g_context->pluginListColours.reset();
    g_context.reset();
    // The update record lives outside the context, so it is cleared separately; otherwise the next
    // context would start with versions learnt under this one.
    UpdateInfo() = {};
}
