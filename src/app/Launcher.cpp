#include "app/Launcher.h"

#include "app/GlobalObjects.h"
#include "app/Handlers.h"
#include "app/MainWindowPages.h"
#include "forms/WindowDefinitions.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/widgets/FormWindow.h"

#include <QCoreApplication>

#include <memory>

namespace app {

namespace {
std::unique_ptr<gui::EventRegistry> g_registry;
std::unique_ptr<gui::Form> g_mainForm;
std::unique_ptr<MainWindowPages> g_pages;
} // namespace

gui::EventRegistry& registry()
{
    if (!g_registry)
        g_registry = std::make_unique<gui::EventRegistry>();
    return *g_registry;
}

gui::Form* mainForm()
{
    return g_mainForm.get();
}

MainWindowPages* pages()
{
    return g_pages.get();
}

gui::Form* LoadMainWindow()
{
    UnloadMainWindow();
    g_registry = std::make_unique<gui::EventRegistry>();
    InstallAllHandlers(*g_registry);
    // The pages bind their handlers before the window is built from the registry.
    if (GlobalObjects* objects = Globals())
        g_pages = std::make_unique<MainWindowPages>(*g_registry, *objects);
    g_mainForm = std::make_unique<gui::Form>(forms::mainWindowDefinition(), *g_registry);
    gui::Form* form = g_mainForm.get();
    if (g_pages)
        g_pages->attach(*form);
    // Closing the main window (once its close guard allowed it) ends the message loop.
    // The exit is bound to the window's form: a window unloaded before the
    // queued exit is delivered ends nothing.
    QObject::connect(form->window(), &gui::FormWindow::closing, form,
                     [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    form->window()->show();
    form->fireCreated();
    return form;
}

void UnloadMainWindow()
{
    // The "about to be destroyed" event runs while the window still exists.
    if (g_mainForm)
        g_mainForm->fireDestroying();
    g_mainForm.reset();
    g_pages.reset();
}

} // namespace app
