#pragma once

#include <QCheckBox>
#include <QRadioButton>

namespace gui {

// Check boxes and radio buttons of a window. Every change of the checked state
// is the user's (a mouse click, a key, an assistive technology's toggle action)
// unless it came through setChecked() below: the program sets these units
// through the window's typed accessors, which hand out these classes, so its
// changes go through that setter and report nothing.

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& text, QWidget* parent = nullptr);
    // The program's way to set the state: changedByUser() stays silent.
    void setChecked(bool checked);

Q_SIGNALS:
    void changedByUser();

private:
    int settingFromCode_ = 0;
};

// A radio button reports the user's change when it becomes checked (the one it
// replaces says nothing), and a click on the button that is already checked.
class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioButton(const QString& text, QWidget* parent = nullptr);
    // The program's way to set the state: changedByUser() stays silent.
    void setChecked(bool checked);

Q_SIGNALS:
    void changedByUser();

private:
    int settingFromCode_ = 0;
    bool checkedAtPress_ = false;
};

} // namespace gui
