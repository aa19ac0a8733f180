/*
 * Paints one of three images over the whole button, chosen at each repaint from its pressed and
 * hover state.
 */
#include "gui/widgets/PictureButton.h"

#include <QPainter>

namespace gui {

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void PictureButton::setPictures(const QImage& normal, const QImage& hot, const QImage& pressed)
{
    normal_ = normal;
    hot_ = hot;
    pressed_ = pressed;
    update();
}

QSize PictureButton::sizeHint() const
{
    // Gives layouts a usable size before a normal picture is set.
    return normal_.isNull() ? QSize(18, 18) : normal_.size();
}

void PictureButton::enterEvent(QEnterEvent* event)
{
    hover_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event)
{
    hover_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    // Pressed comes first, since the mouse is usually over a button held down and hover_ is then
    // true as well.
    const QImage& img = isDown() ? pressed_ : (hover_ ? hot_ : normal_);
    if (img.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!isEnabled())
        p.setOpacity(0.4);
    p.drawImage(rect(), img);
}

} // namespace gui
