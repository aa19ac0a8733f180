#include "app/TaskEditor.h"

#include "app/GlobalObjects.h"
#include "app/Launcher.h"
#include "core/TextEncoding.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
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
    return Globals()->taskEditor;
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
    QPushButton* add = f.button(u"按钮_添加任务"_s);
    add->setText(caption);
    add->resize(add->width(), height);
}

} // namespace

int EditedTaskRow()
{
    return Globals() ? edited().row : -1;
}

void ResetTaskEditor()
{
    gui::Form* f = app::mainForm();
    if (!f || !Globals())
        return;
    edited() = {};
    setAddButton(*f, kAddTaskCaption, kAddTaskButtonHeight);
    f->button(u"按钮_取消修改任务"_s)->hide();
    QLineEdit* custom = f->edit(u"编辑框_自定义命令任务"_s);
    custom->setEnabled(false);
    custom->clear();
    for (const QString& field : {u"编辑框_计划任务_时"_s, u"编辑框_计划任务_分"_s, u"编辑框_计划任务_秒"_s})
        f->edit(field)->setText(u"0"_s);
    f->combo(u"组合框_任务类型"_s)->setCurrentIndex(0);
    f->checkBox(u"选择框_计划任务_一次性任务"_s)->setChecked(false);
}

void AddOrApplyTask()
{
    gui::Form* f = app::mainForm();
    gui::ListView* list = TaskList();
    if (!f || !list)
        return;
    // A period of 0 seconds, however it was written, would run the task on every tick.
    const qint64 period = PeriodSeconds(f->edit(u"编辑框_计划任务_时"_s)->text(), f->edit(u"编辑框_计划任务_分"_s)->text(),
                                        f->edit(u"编辑框_计划任务_秒"_s)->text());
    if (period <= 0) {
        tellUser(*f, kBadPeriodMessage);
        return;
    }
    TaskRecord task;
    task.period = QString::number(period);
    task.countdown = task.period;
    task.content = TaskContentOf(f->combo(u"组合框_任务类型"_s)->currentIndex(), f->edit(u"编辑框_自定义命令任务"_s)->text());
    task.oneTime = BoolText(f->checkBox(u"选择框_计划任务_一次性任务"_s)->isChecked());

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
    f->button(u"按钮_取消修改任务"_s)->show();

    const int kind = TaskKindOf(task.content);
    f->combo(u"组合框_任务类型"_s)->setCurrentIndex(kind);
    QLineEdit* custom = f->edit(u"编辑框_自定义命令任务"_s);
    custom->setEnabled(kind == kCustomCommandKind);
    if (kind == kCustomCommandKind)
        custom->setText(task.content);
    f->checkBox(u"选择框_计划任务_一次性任务"_s)->setChecked(task.oneTime == kTaskOneTimeYes);
    const PeriodFields fields = SplitPeriod(CellNumber(task.period));
    f->edit(u"编辑框_计划任务_时"_s)->setText(QString::number(fields.hours));
    f->edit(u"编辑框_计划任务_分"_s)->setText(QString::number(fields.minutes));
    f->edit(u"编辑框_计划任务_秒"_s)->setText(QString::number(fields.seconds));
}

void OnTaskTypeChanged()
{
    if (gui::Form* f = app::mainForm())
        f->edit(u"编辑框_自定义命令任务"_s)->setEnabled(f->combo(u"组合框_任务类型"_s)->currentIndex() == kCustomCommandKind);
}
