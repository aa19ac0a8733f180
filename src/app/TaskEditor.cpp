#include "app/TaskEditor.h"
#include "app/AppContext.h"

#include "core/TextEncoding.h"
#include "forms/MainWindowUnits.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/ShownText.h"
#include "gui/widgets/FormWindow.h"
#include "gui/widgets/ListView.h"
#include "app/TaskList.h"
#include "app/TaskFile.h"
#include "app/TaskTimer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The editor's change mode lives with the program-wide objects.
TaskEditorState& edited()
{
    return app::context()->taskEditor;
}

void tellUser(gui::Form& f, const QString& text)
{
    gui::MessageRequest box;
    box.owner = f.window();
    box.title = u"信息："_s;
    box.text = text;
    box.buttons = gui::MsgButtons::Ok;
    gui::messageBox(box);
}

void setAddButton(gui::Form& f, const QString& caption, int height)
{
    QPushButton* add = f[forms::kAddTaskButton];
    add->setText(caption);
    add->resize(add->width(), height);
}

} // namespace

int EditedTaskRow()
{
    return app::context() ? edited().row : -1;
}

void ResetTaskEditor()
{
    gui::Form* f = app::mainForm();
    if (!f || !app::context())
        return;
    edited() = {};
    setAddButton(*f, kAddTaskCaption, kAddTaskButtonHeight);
    (*f)[forms::kCancelTaskEditButton]->hide();
    QLineEdit* custom = (*f)[forms::kCustomCommandEdit];
    custom->setEnabled(false);
    custom->clear();
    for (const gui::EditRef field : {forms::kTaskHoursEdit, forms::kTaskMinutesEdit, forms::kTaskSecondsEdit})
        gui::showFromStart((*f)[field], u"0"_s);
    (*f)[forms::kTaskKindCombo]->setCurrentIndex(0);
    (*f)[forms::kOneTimeTaskBox]->setChecked(false);
}

void AddOrApplyTask()
{
    gui::Form* f = app::mainForm();
    gui::ListView* list = TaskList();
    if (!f || !list)
        return;
    // A period of 0 seconds, however it was written, would run the task on every tick.
    const qint64 period = PeriodSeconds((*f)[forms::kTaskHoursEdit]->text(), (*f)[forms::kTaskMinutesEdit]->text(),
                                        (*f)[forms::kTaskSecondsEdit]->text());
    if (period <= 0) {
        tellUser(*f, kBadPeriodMessage);
        return;
    }
    TaskRecord task;
    task.period = QString::number(period);
    task.countdown = task.period;
    task.content = TaskContentOf((*f)[forms::kTaskKindCombo]->currentIndex(), (*f)[forms::kCustomCommandEdit]->text());
    task.oneTime = BoolText((*f)[forms::kOneTimeTaskBox]->isChecked());

    // Change mode: the button shows the apply caption meanwhile.
    if (edited().row >= 0) {
        const TaskEditorState target = edited();
        if (!target.pinned.isValid() || target.pinned.row() != target.row) {
            ResetTaskEditor();
            tellUser(*f, kEditedTaskGoneMessage);
            return;
        }
        {
            TaskTimerPause pause;
            task.id = QString::number(target.row + 1);
            WriteTaskRow(list, target.row, task);
        }
        ResetTaskEditor();
    } else {
        TaskTimerPause pause;
        const int row = list->addRow();
        task.id = QString::number(list->rowCount());
        WriteTaskRow(list, row, task);
    }
    SaveTasks();
}

void FillTaskEditor()
{
    gui::Form* f = app::mainForm();
    gui::ListView* list = TaskList();
    if (!f || !list)
        return;
    const int row = list->selectedRow();
    if (row < 0)
        return;
    const TaskRecord task = ReadTaskRow(list, row);
    edited() = {row, QPersistentModelIndex(list->model()->index(row, 0))};
    setAddButton(*f, kApplyTaskCaption, kApplyTaskButtonHeight);
    (*f)[forms::kCancelTaskEditButton]->show();

    const int kind = TaskKindOf(task.content);
    (*f)[forms::kTaskKindCombo]->setCurrentIndex(kind);
    QLineEdit* custom = (*f)[forms::kCustomCommandEdit];
    custom->setEnabled(kind == kCustomCommandKind);
    if (kind == kCustomCommandKind)
        gui::showFromStart(custom, task.content);
    (*f)[forms::kOneTimeTaskBox]->setChecked(task.oneTime == kTaskOneTimeYes);
    const PeriodFields fields = SplitPeriod(CellNumber(task.period));
    gui::showFromStart((*f)[forms::kTaskHoursEdit], QString::number(fields.hours));
    gui::showFromStart((*f)[forms::kTaskMinutesEdit], QString::number(fields.minutes));
    gui::showFromStart((*f)[forms::kTaskSecondsEdit], QString::number(fields.seconds));
}

void OnTaskTypeChanged()
{
    if (gui::Form* f = app::mainForm())
        (*f)[forms::kCustomCommandEdit]->setEnabled((*f)[forms::kTaskKindCombo]->currentIndex() == kCustomCommandKind);
}
