#include "app/MainWindowPages.h"

#include "app/GlobalObjects.h"
#include "app/ScheduledTasksPage.h"
#include "app/TaskTile.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"

MainWindowPages::MainWindowPages(gui::EventRegistry& registry, GlobalObjects& objects)
{
    Q_UNUSED(registry);
    Q_UNUSED(objects);
    tasks = std::make_unique<ScheduledTasksPage>(registry, objects.tasks, *objects.serverRun);
    taskTile = std::make_unique<TaskTile>(objects.tasks);
}

MainWindowPages::~MainWindowPages() = default;

void MainWindowPages::attach(gui::Form& form)
{
    Q_UNUSED(form);
    tasks->attach(form);
    taskTile->attach(form);
}
