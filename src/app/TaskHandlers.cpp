#include "app/TaskHandlers.h"

#include "app/MainWindowPages.h"
#include "app/ScheduledTasksPage.h"
#include "gui/EventRegistry.h"

ScheduledTasksPage* TaskPage()
{
    return app::page(&MainWindowPages::tasks);
}

void OnTaskPage(void (ScheduledTasksPage::*handler)())
{
    if (ScheduledTasksPage* page = TaskPage())
        (page->*handler)();
}

void InstallScheduledTaskHandlers(gui::EventRegistry& registry)
{
    for (const ScheduledTasksPage::Binding& b : ScheduledTasksPage::bindings())
        registry.on(b.unit, b.event, [handler = b.handler] { OnTaskPage(handler); });
}
