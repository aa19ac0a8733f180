#include "app/TaskEditorPanel.h"

#include "app/UserMessages.h"
#include "forms/MainWindowUnits.h"
#include "gui/Form.h"
#include "gui/ShownText.h"
#include "runtime/TaskRules.h"
#include "runtime/TaskSchedule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

TaskEditorPanel::TaskEditorPanel(TaskSchedule& schedule) : schedule_(schedule)
{
}

void TaskEditorPanel::attach(gui::Form& form)
{
    form_ = &form;
    QObject::connect(&schedule_, &TaskSchedule::removed, form_,
                     [this](int first, int count) { followRemoval(first, count); });
}

void TaskEditorPanel::followRemoval(int first, int count)
{
    if (pinned_ >= first + count)
        pinned_ -= count;
    else if (pinned_ >= first)
        pinned_ = -1;
}

void TaskEditorPanel::setAddButton(const QString& caption, int height)
{
    QPushButton* add = (*form_)[forms::kAddTaskButton];
    add->setText(caption);
    add->resize(add->width(), height);
}

void TaskEditorPanel::reset()
{
    row_ = pinned_ = -1;
    if (!form_)
        return;
    gui::Form& f = *form_;
    setAddButton(kAddTaskCaption, kAddTaskButtonHeight);
    f[forms::kCancelTaskEditButton]->hide();
    QLineEdit* custom = f[forms::kCustomCommandEdit];
    custom->setEnabled(false);
    custom->clear();
    for (const gui::EditRef field : {forms::kTaskHoursEdit, forms::kTaskMinutesEdit, forms::kTaskSecondsEdit})
        gui::showFromStart(f[field], u"0"_s);
    f[forms::kTaskKindCombo]->setCurrentIndex(0);
    f[forms::kOneTimeTaskBox]->setChecked(false);
}

bool TaskEditorPanel::addOrApply()
{
    if (!form_)
        return false;
    gui::Form& f = *form_;
    // A period of 0 seconds, however it was written, would run the task on every tick.
    const qint64 period = PeriodSeconds(f[forms::kTaskHoursEdit]->text(), f[forms::kTaskMinutesEdit]->text(),
                                        f[forms::kTaskSecondsEdit]->text());
    if (period <= 0) {
        ShowPlainMessage(*form_, kBadPeriodMessage);
        return false;
    }
    const QString content =
        TaskContentOf(f[forms::kTaskKindCombo]->currentIndex(), f[forms::kCustomCommandEdit]->text());
    const bool oneTime = f[forms::kOneTimeTaskBox]->isChecked();

    if (row_ < 0) {
        // The editor keeps its values for the next task.
        schedule_.add(period, content, oneTime);
        return true;
    }
    const int row = row_;
    const bool inPlace = pinned_ == row_;
    reset();
    if (!inPlace) {
        ShowPlainMessage(*form_, kEditedTaskGoneMessage);
        return false;
    }
    return schedule_.edit(row, period, content, oneTime);
}

void TaskEditorPanel::fill(int row)
{
    if (!form_ || !schedule_.contains(row))
        return;
    gui::Form& f = *form_;
    const ScheduledTask& task = schedule_.at(row);
    row_ = pinned_ = row;
    setAddButton(kApplyTaskCaption, kApplyTaskButtonHeight);
    f[forms::kCancelTaskEditButton]->show();

    const int kind = TaskKindOf(task.content);
    f[forms::kTaskKindCombo]->setCurrentIndex(kind);
    QLineEdit* custom = f[forms::kCustomCommandEdit];
    custom->setEnabled(kind == kCustomCommandKind);
    if (kind == kCustomCommandKind)
        gui::showFromStart(custom, task.content);
    f[forms::kOneTimeTaskBox]->setChecked(task.oneTime);
    const PeriodFields fields = SplitPeriod(task.period);
    gui::showFromStart(f[forms::kTaskHoursEdit], QString::number(fields.hours));
    gui::showFromStart(f[forms::kTaskMinutesEdit], QString::number(fields.minutes));
    gui::showFromStart(f[forms::kTaskSecondsEdit], QString::number(fields.seconds));
}

void TaskEditorPanel::onKindChanged()
{
    if (form_)
        (*form_)[forms::kCustomCommandEdit]->setEnabled((*form_)[forms::kTaskKindCombo]->currentIndex()
                                                        == kCustomCommandKind);
}
