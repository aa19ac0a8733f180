#include "gui/widgets/CheckButtons.h"

#include <utility>

namespace gui {

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    connect(this, &QAbstractButton::toggled, this, [this] {
        if (settingFromCode_ == 0)
            Q_EMIT changedByUser();
    });
}

void CheckBox::setChecked(bool checked)
{
    ++settingFromCode_;
    QCheckBox::setChecked(checked);
    --settingFromCode_;
}

RadioButton::RadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked && settingFromCode_ == 0)
            Q_EMIT changedByUser();
    });
    // A click on the checked button changes nothing, so no toggle reports it.
    connect(this, &QAbstractButton::pressed, this, [this] { checkedAtPress_ = isChecked(); });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (std::exchange(checkedAtPress_, false) && isChecked())
            Q_EMIT changedByUser();
    });
}

void RadioButton::setChecked(bool checked)
{
    ++settingFromCode_;
    QRadioButton::setChecked(checked);
    --settingFromCode_;
}

} // namespace gui
