#include "app/MainWindowPages.h"

#include "app/GlobalObjects.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"

MainWindowPages::MainWindowPages(gui::EventRegistry& registry, GlobalObjects& objects)
{
    Q_UNUSED(registry);
    Q_UNUSED(objects);
}

MainWindowPages::~MainWindowPages() = default;

void MainWindowPages::attach(gui::Form& form)
{
    Q_UNUSED(form);
}
