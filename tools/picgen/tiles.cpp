// Dashboard tile backgrounds: pale rounded cards tinted with the tile's accent
// colour, an accent stripe on the left and soft shapes on the right. The app
// draws dark labels on them, so the area behind the text stays light.
#include "art.h"

#include <QLinearGradient>

namespace art {

void drawTile(QImage& img, Theme t)
{
    const QColor ac = accent(t);
    const QRectF card(0.5, 0.5, img.width() - 1, img.height() - 1);
    QPainterPath shape;
    shape.addRoundedRect(card, 8, 8);

    QPainter p;
    beginPainter(p, img);
    QLinearGradient bg(0, 0, img.width(), img.height());
    bg.setColorAt(0, mix(Qt::white, ac, 0.06));
    bg.setColorAt(1, mix(Qt::white, ac, 0.17));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawPath(shape);

    p.save();
    p.setClipPath(shape);
    // Soft overlapping circles towards the right edge.
    p.setBrush(withAlpha(ac, 26));
    p.drawEllipse(QPointF(188, 6), 36, 36);
    p.setBrush(withAlpha(ac, 18));
    p.drawEllipse(QPointF(168, 84), 26, 26);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(ac, 40), 1.5));
    p.drawEllipse(QPointF(184, 60), 14, 14);
    // Accent stripe along the left edge.
    p.setPen(Qt::NoPen);
    QLinearGradient stripe(0, 0, 0, img.height());
    stripe.setColorAt(0, mix(ac, Qt::white, 0.1));
    stripe.setColorAt(1, mix(ac, Qt::black, 0.1));
    p.setBrush(stripe);
    p.drawRect(QRectF(0, 0, 4, img.height()));
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(ac, 60), 1));
    p.drawPath(shape);
}

} // namespace art
