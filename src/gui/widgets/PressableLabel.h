#pragma once

#include <QAccessible>
#include <QLabel>

#include <functional>

namespace gui {

// A label that a click acts on (a colour swatch; a link). Unlike a button it
// has no press of its own for a screen reader: this one offers the press
// action, with the role of a button (a link: of a link), and the press runs
// what the window binds to it: the same work as the mouse's click.
class PressableLabel : public QLabel {
    Q_OBJECT
public:
    explicit PressableLabel(QWidget* parent = nullptr);

    void setPress(std::function<void()> press) { press_ = std::move(press); }
    // A press that does not come from the mouse; nothing while disabled.
    void press();

    virtual QAccessible::Role accessibleRole() const { return QAccessible::Button; }

private:
    std::function<void()> press_;
};

} // namespace gui
