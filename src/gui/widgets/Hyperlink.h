#pragma once

#include <QLabel>

namespace gui {

// A hyperlink: a caption drawn as a link. A left click opens its target address
// (when it has one) and is reported as the common "left button pressed" event.
class Hyperlink : public QLabel {
    Q_OBJECT
public:
    explicit Hyperlink(QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setTarget(const QString& target) { target_ = target; }
    QString target() const { return target_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString caption_;
    QString target_;
};

} // namespace gui
