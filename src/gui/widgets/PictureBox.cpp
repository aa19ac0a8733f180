/*
 * Paints one image stretched over the whole widget, and nothing while the image is null.
 */
#include "gui/widgets/PictureBox.h"

#include <QPainter>

namespace gui {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const QImage& image)
{
    image_ = image;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (image_.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // At equal size the image is drawn pixel for pixel, without scaling.
    if (image_.size() == size())
        p.drawImage(0, 0, image_);
    else
        p.drawImage(rect(), image_);
}

} // namespace gui
