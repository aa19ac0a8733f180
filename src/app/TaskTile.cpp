#include "app/TaskTile.h"

#include "forms/MainWindowUnits.h"
#include "gui/Form.h"
#include "gui/ShownText.h"
#include "runtime/TaskSchedule.h"

#include <QLabel>

#include <algorithm>

using namespace Qt::StringLiterals;

QString TasksTileText(int tasks, int paused)
{
    return QString::number(tasks - paused) + u"/"_s + QString::number(paused);
}

TaskTile::TaskTile(const TaskSchedule& schedule) : schedule_(schedule)
{
}

void TaskTile::attach(gui::Form& form)
{
    label_ = form[forms::kTasksTileLabel];
    QObject::connect(&schedule_, &TaskSchedule::changed, label_, [this] { show(); });
    show();
}

void TaskTile::show()
{
    if (!label_)
        return;
    const QList<ScheduledTask>& tasks = schedule_.tasks();
    const auto paused = std::count_if(tasks.begin(), tasks.end(), [](const ScheduledTask& t) { return t.paused; });
    gui::showFittedText(label_, TasksTileText(schedule_.count(), int(paused)));
}
