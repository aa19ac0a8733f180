#include "app/TaskFile.h"
#include "app/AppContext.h"

#include "app/RunControls.h"
#include "app/TaskList.h"
#include "core/ProgramFolder.h"
#include "forms/MainWindowUnits.h"
#include "gui/Form.h"
#include "gui/widgets/ListView.h"

#include <QFile>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

QList<TaskRecord> listTasks(const gui::ListView* list)
{
    QList<TaskRecord> tasks;
    for (int row = 0; row < list->rowCount(); ++row)
        tasks.append(ReadTaskRow(list, row));
    return tasks;
}

} // namespace

CountdownSaveType SelectedCountdownSaveType()
{
    gui::Form* f = app::mainForm();
    if (!f)
        return CountdownSaveType::KeepPaused;
    if ((*f)[forms::kKeepAllRadio]->isChecked())
        return CountdownSaveType::KeepAll;
    if ((*f)[forms::kResetAllRadio]->isChecked())
        return CountdownSaveType::ResetAll;
    return CountdownSaveType::KeepPaused;
}

QString SaveTasks()
{
    gui::ListView* list = TaskList();
    if (!list)
        return kTaskSaveFailedMessage + u"没有任务列表"_s;
    return WriteTaskFile(ProgramFile(kTaskFileName), listTasks(list), SelectedCountdownSaveType(), ShowStatusWarning);
}

void LoadTasks()
{
    ForgetDamagedTaskFile();
    gui::ListView* list = TaskList();
    const QString path = ProgramFile(kTaskFileName);
    if (!list || !QFile::exists(path))
        return;
    const std::optional<QList<TaskRecord>> tasks = ReadTaskFile(path);
    list->clearRows();
    if (!tasks) {
        ShowStatusWarning(kTaskFileDamagedMessage);
        return;
    }
    for (const TaskRecord& task : *tasks)
        WriteTaskRow(list, list->addRow(), task);
}

void SaveTasksOnClose()
{
    if (gui::ListView* list = TaskList(); list && list->rowCount() > 0)
        SaveTasks();
}
