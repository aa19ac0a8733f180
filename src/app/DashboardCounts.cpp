#include "app/DashboardCounts.h"

#include "app/DashboardTiles.h"
#include "app/Launcher.h"
#include "app/MainWindowPages.h"
#include "forms/MainWindowUnits.h"
#include "gui/Form.h"
#include "gui/ShownText.h"
#include "gui/widgets/ListView.h"
#include "app/Notices.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

QString pair(int left, int right)
{
    return QString::number(left) + u"/"_s + QString::number(right);
}

} // namespace

QString TasksTileText(int tasks, int paused)
{
    return pair(tasks - paused, paused);
}

void RefreshDashboardCounts()
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    // The plugin and mod folders are listed again; their tiles follow.
    if (MainWindowPages* p = app::pages())
        p->dashboardTiles->refresh();
    FetchNoticeList();

    gui::ListView* tasks = (*f)[forms::kTaskList];
    int paused = 0;
    for (int row = 0; row < tasks->rowCount(); ++row)
        if (tasks->cell(row, 3).contains(u"已暂停"_s))
            ++paused;
    gui::showFittedText((*f)[forms::kTasksTileLabel], TasksTileText(tasks->rowCount(), paused));
}
