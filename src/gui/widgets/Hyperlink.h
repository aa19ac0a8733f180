#pragma once

#include "gui/widgets/PressableLabel.h"

namespace gui {

// A hyperlink: a caption drawn as a link. A left click opens its target address
// (when it has one) and is reported as the common "left button pressed" event.
// A caption that does not fit is cut and whole in the link's tool tip.
class Hyperlink : public PressableLabel {
    Q_OBJECT
public:
    explicit Hyperlink(QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setTarget(const QString& target) { target_ = target; }
    QString target() const { return target_; }
    // What a click on the link does itself: opens its target, when it has one.
    void follow();

    QAccessible::Role accessibleRole() const override { return QAccessible::Link; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString caption_;
    QString target_;
};

} // namespace gui
