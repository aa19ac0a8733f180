#include "app/Launcher.h"

#include "app/AppContext.h"
#include "app/MainWindow.h"
#include "gui/Form.h"
#include "gui/widgets/FormWindow.h"

namespace app {

gui::EventRegistry& registry()
{
    return *context()->registry;
}

gui::Form* LoadMainWindow()
{
    UnloadMainWindow();
    AppContext* c = context();
    if (!c)
        return nullptr;
    c->window = std::make_shared<MainWindow>(*c);
    c->registry = &c->window->registry();
    c->pages = &c->window->pages();
    c->form = &c->window->form();
    gui::Form* form = c->form;
    form->window()->show();
    form->fireCreated();
    return form;
}

void UnloadMainWindow()
{
    AppContext* c = context();
    if (!c || !c->window)
        return;
    c->closeWindow();
}

} // namespace app
