// Single pictures: the tip banner, the About emblem, the empty-list picture
// and the dashboard's small badge.
#include "art.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>

namespace art {
namespace {

// The grass that hangs over a side face, in face coordinates (u across, v
// down): a band with rounded drips along its lower edge.
QPainterPath grassBand(const qreal (&depth)[4])
{
    // Starts along the top and down the right side to v = 0.18, the level to which the edge
    // returns between drips.
    QPainterPath band;
    band.moveTo(0, 0);
    band.lineTo(1, 0);
    band.lineTo(1, 0.18);
    // Goes from right to left because the path has arrived at the right edge. Each quarter of the
    // width gets one drip.
    for (int i = 3; i >= 0; --i) {
        const qreal u1 = (i + 1) / 4.0, u0 = i / 4.0;
        // depth is the height of the control points, not of the drip itself: a curve like this
        // covers three quarters of the distance. A depth of 0.34 reaches 0.18 + 0.75 * 0.16 =
        // 0.30.
        band.cubicTo(u1 - 0.02, depth[i], u0 + 0.02, depth[i], u0, 0.18);
    }
    band.closeSubpath();
    return band;
}

// Paints a side face: earth with a few flecks, and the grass overhang.
void drawSide(QPainter& p, const QTransform& m, const QColor& earthTop, const QColor& earthBottom,
              const QColor& grass, const qreal (&depth)[4], const QPointF (&flecks)[6])
{
    // Shapes are mapped by m before drawing and the painter stays untransformed, so the gradient's
    // end points have to be mapped as well.
    const QPolygonF outline = m.map(QPolygonF(QRectF(0, 0, 1, 1)));
    QLinearGradient earth(m.map(QPointF(0.5, 0)), m.map(QPointF(0.5, 1)));
    earth.setColorAt(0, earthTop);
    earth.setColorAt(1, earthBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(earth);
    p.drawPolygon(outline);
    // Flecks are squares in face coordinates, so they slant with the face. Odd ones lighten the
    // earth and even ones darken it.
    for (int i = 0; i < 6; ++i) {
        QPainterPath fleck;
        fleck.addRoundedRect(QRectF(flecks[i], QSizeF(0.1, 0.1)), 0.025, 0.025);
        p.setBrush(i % 2 ? QColor(255, 255, 255, 26) : QColor(0, 0, 0, 34));
        p.drawPath(m.map(fleck));
    }
    p.setBrush(grass);
    // Last, so that the grass hangs over the earth.
    p.drawPath(m.map(grassBand(depth)));
}

} // namespace

void drawTipBackground(QImage& img)
{
    const int w = img.width(), h = img.height();
    QPainterPath shape;
    // Inset by half a pixel so that the one-pixel border drawn at the end lies wholly inside the
    // image.
    shape.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 10, 10);
    QPainter p;
    beginPainter(p, img);
    QLinearGradient bg(0, 0, w, 0);
    bg.setColorAt(0, QColor(0xEF, 0xF6, 0xFF));
    bg.setColorAt(1, QColor(0xEE, 0xF2, 0xFF));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawPath(shape);

    p.save();
    // Keeps the waves and circles, which run past the card, inside its rounded corners.
    p.setClipPath(shape);
    // Soft waves along the bottom, below the caption.
    for (int layer = 0; layer < 2; ++layer) {
        QPainterPath wave;
        // Fixed heights for a picture 100 high. With a swing of 3 the back wave stays between 87
        // and 93 and the front one between 91 and 97.
        const qreal base = layer == 0 ? 90 : 94;
        wave.moveTo(0, h);
        wave.lineTo(0, base);
        // Steps of 4 end exactly on the right edge as long as the width is a multiple of 4, as 808
        // is.
        for (int x = 0; x <= w; x += 4)
            wave.lineTo(x, base + 3 * qSin(x / (layer == 0 ? 64.0 : 48.0) + layer * 1.7));
        wave.lineTo(w, h);
        wave.closeSubpath();
        p.setBrush(withAlpha(layer == 0 ? kBlue : kIndigo, layer == 0 ? 22 : 26));
        p.drawPath(wave);
    }
    // Circles in the top right corner.
    p.setBrush(withAlpha(kIndigo, 20));
    // Placed for a width of 808; unlike the card and the waves, the circles do not follow the
    // image's size.
    p.drawEllipse(QPointF(792, 4), 46, 46);
    p.setBrush(withAlpha(kBlue, 16));
    p.drawEllipse(QPointF(740, -14), 34, 34);
    // A small grid of dots in the top left corner.
    p.setBrush(withAlpha(kBlue, 60));
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j)
            p.drawEllipse(QPointF(16 + i * 8, 12 + j * 7), 1.3, 1.3);
    // The clip has to be lifted before the border is drawn, as it would cut off the outer half of
    // the line.
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(kBlue, 55), 1));
    p.drawPath(shape);
}

void drawAbout(QImage& img)
{
    QPainter p;
    beginPainter(p, img);
    const qreal cx = 128, top = 30, s = 84;
    // Half the width and half the height of the top face in an isometric view: cos 30 and sin 30
    // times the edge. For s = 84 they are about 72.7 and 42.
    const qreal hw = s * 0.8660254, hh = s * 0.5;

    // Soft shadow under the block.
    p.save();
    // The block's lowest corner is at 30 + 84 + 84 = 198, so the shadow is centred at 192. The
    // scaling flattens its radius of 110 to 22 vertically.
    p.translate(cx, top + 2 * hh + s - 6);
    p.scale(1, 0.2);
    QRadialGradient shadow(QPointF(0, 0), 110);
    shadow.setColorAt(0, QColor(15, 23, 42, 90));
    shadow.setColorAt(0.6, QColor(15, 23, 42, 40));
    shadow.setColorAt(1, QColor(15, 23, 42, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(0, 0), 110, 110);
    p.restore();

    // Faces: unit square (u across, v down) mapped onto the block.
    const QTransform topFace(hw, hh, -hw, hh, cx, top);
    const QTransform leftFace(hw, hh, 0, s, cx - hw, top + hh);
    const QTransform rightFace(hw, -hh, 0, s, cx, top + 2 * hh);
    // Uneven depths and scattered flecks, fixed so that every run draws the same picture. The
    // flecks start at v = 0.48, below the longest drip.
    static const qreal leftDrips[4] = {0.30, 0.38, 0.27, 0.34};
    static const qreal rightDrips[4] = {0.35, 0.27, 0.39, 0.29};
    static const QPointF leftFlecks[6] = {{0.14, 0.52}, {0.62, 0.48}, {0.34, 0.72}, {0.78, 0.70},
                                          {0.20, 0.86}, {0.55, 0.88}};
    static const QPointF rightFlecks[6] = {{0.20, 0.55}, {0.70, 0.52}, {0.45, 0.68}, {0.12, 0.80},
                                           {0.76, 0.82}, {0.40, 0.88}};
    drawSide(p, leftFace, QColor(0xA3, 0x72, 0x4B), QColor(0x8C, 0x5E, 0x3B), QColor(0x5F, 0xB8, 0x45),
             leftDrips, leftFlecks);
    // Darker earth and grass than on the left face, as if lit from the left.
    drawSide(p, rightFace, QColor(0x84, 0x58, 0x37), QColor(0x6E, 0x48, 0x2D), QColor(0x4C, 0x9A, 0x36),
             rightDrips, rightFlecks);

    QLinearGradient grassTop(0, top, 0, top + 2 * hh);
    grassTop.setColorAt(0, QColor(0x9A, 0xE0, 0x74));
    grassTop.setColorAt(1, QColor(0x6C, 0xC4, 0x4E));
    p.setPen(Qt::NoPen);
    p.setBrush(grassTop);
    p.drawPolygon(topFace.map(QPolygonF(QRectF(0, 0, 1, 1))));
    // Lighter patches of grass on the top face.
    static const QRectF patches[] = {{0.15, 0.2, 0.2, 0.12}, {0.55, 0.12, 0.14, 0.22}, {0.62, 0.62, 0.22, 0.13},
                                     {0.22, 0.6, 0.12, 0.2}};
    p.setBrush(QColor(255, 255, 255, 34));
    // Given in face coordinates like the flecks, so the mapping turns them into slanted patches.
    for (const QRectF& r : patches) {
        QPainterPath patch;
        patch.addRoundedRect(r, 0.05, 0.05);
        p.drawPath(topFace.map(patch));
    }

    // Light edges along the top and a soft top highlight.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Follows the two front edges of the top face, from the left corner through the front one to
    // the right.
    p.drawPolyline(QPolygonF({QPointF(cx - hw, top + hh), QPointF(cx, top + 2 * hh), QPointF(cx + hw, top + hh)}));
    p.setPen(QPen(QColor(255, 255, 255, 60), 1.5, Qt::SolidLine, Qt::RoundCap));
    // The upright edge between the side faces, fainter than the ones above.
    p.drawLine(QPointF(cx, top + 2 * hh), QPointF(cx, top + 2 * hh + s));
}

void drawEmptyFiles(QImage& img)
{
    QPainter p;
    beginPainter(p, img);
    // Shadow.
    p.save();
    // Flattened to a height of about 6 either way around y = 86, so it shows below the folder,
    // which ends at 80.
    p.translate(50, 86);
    p.scale(1, 0.16);
    QRadialGradient shadow(QPointF(0, 0), 40);
    shadow.setColorAt(0, QColor(15, 23, 42, 60));
    shadow.setColorAt(1, QColor(15, 23, 42, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(0, 0), 40, 40);
    p.restore();

    // Back of the folder with its tab.
    QPainterPath back;
    back.moveTo(16, 30);
    back.quadTo(16, 26, 20, 26);
    back.lineTo(36, 26);
    back.quadTo(38.5, 26, 40, 28);
    back.lineTo(42.5, 31);
    back.lineTo(80, 31);
    back.quadTo(84, 31, 84, 35);
    back.lineTo(84, 80);
    back.lineTo(16, 80);
    back.closeSubpath();
    QLinearGradient backFill(0, 26, 0, 80);
    backFill.setColorAt(0, mix(kIndigo, Qt::white, 0.45));
    backFill.setColorAt(1, mix(kIndigo, Qt::white, 0.25));
    p.setPen(Qt::NoPen);
    p.setBrush(backFill);
    p.drawPath(back);
    // The empty inside, a little darker.
    p.setBrush(withAlpha(mix(kIndigo, Qt::black, 0.3), 50));
    // The flap is opaque from y = 48 down, so what remains to be seen of this is mainly the strip
    // above it.
    p.drawRoundedRect(QRectF(20, 36, 60, 40), 2, 2);

    // Front flap, tilted open.
    QPainterPath front;
    // The flap shares its bottom edge at y = 80 with the back but reaches further right at the
    // top, which makes it lean.
    front.moveTo(25, 48);
    front.lineTo(89, 48);
    front.quadTo(92.5, 48, 91.5, 51.5);
    front.lineTo(84.5, 77.5);
    front.quadTo(84, 80, 81, 80);
    front.lineTo(19, 80);
    front.quadTo(16, 80, 16.5, 77.5);
    front.lineTo(21.5, 51);
    front.quadTo(22, 48, 25, 48);
    front.closeSubpath();
    QLinearGradient frontFill(0, 48, 0, 80);
    frontFill.setColorAt(0, mix(kIndigo, Qt::white, 0.62));
    frontFill.setColorAt(1, mix(kIndigo, Qt::white, 0.40));
    p.setBrush(frontFill);
    p.drawPath(front);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(25, 49.2), QPointF(88.5, 49.2));

    // Exclamation badge.
    const QPointF bc(76, 24);
    p.setPen(QPen(Qt::white, 2.5));
    QLinearGradient badge(0, bc.y() - 12, 0, bc.y() + 12);
    badge.setColorAt(0, QColor(0xFB, 0xBF, 0x24));
    badge.setColorAt(1, QColor(0xF5, 0x9E, 0x0B));
    p.setBrush(badge);
    p.drawEllipse(bc, 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The bar ends 2 below the centre and the dot begins 3.6 below it, leaving a gap of 1.6.
    p.drawRoundedRect(QRectF(bc.x() - 1.6, bc.y() - 7.5, 3.2, 9.5), 1.6, 1.6);
    p.drawEllipse(QPointF(bc.x(), bc.y() + 5.5), 1.9, 1.9);
}

void drawDashboardBadge(QImage& img)
{
    QPainter p;
    beginPainter(p, img);
    const QPointF c(16, 14.5);
    // Rays.
    p.setPen(QPen(QColor(0xF5, 0x9E, 0x0B), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Here the sine is added to y, so -90 points up, the reverse of drawArc's direction. The five
    // rays cover the upper half and leave the space below to the neck and base.
    for (qreal a : {-90.0, -45.0, -135.0, 0.0, 180.0}) {
        const qreal r = qDegreesToRadians(a);
        const QPointF d(qCos(r), qSin(r));
        // Rays start 3 outside the glass, whose radius is 7.5. The topmost ends at 14.5 - 13 =
        // 1.5, inside the image.
        p.drawLine(c + d * 10.5, c + d * 13);
    }
    // Glass.
    QPainterPath bulb;
    bulb.addEllipse(c, 7.5, 7.5);
    QPainterPath neck;
    // At 4 below the centre the circle is about 6.3 wide to each side, so a neck of 6.2 begins
    // just inside it and the union has no visible step.
    neck.moveTo(c.x() - 6.2, c.y() + 4);
    neck.lineTo(c.x() + 6.2, c.y() + 4);
    neck.lineTo(c.x() + 3.6, c.y() + 9.5);
    neck.lineTo(c.x() - 3.6, c.y() + 9.5);
    neck.closeSubpath();
    bulb = bulb.united(neck);
    // The bright centre is moved up and left, matching the reflection drawn below.
    QRadialGradient glass(c + QPointF(-2.5, -2.5), 10);
    glass.setColorAt(0, QColor(0xFE, 0xF3, 0xC7));
    glass.setColorAt(0.5, QColor(0xFC, 0xD3, 0x4D));
    glass.setColorAt(1, QColor(0xF5, 0x9E, 0x0B));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawPath(bulb);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // From 100 to 170 degrees counter-clockwise, in sixteenths: a short reflection at the upper
    // left.
    p.drawArc(QRectF(c.x() - 4.5, c.y() - 4.5, 9, 9), 100 * 16, 70 * 16);
    // Screw base.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x64, 0x74, 0x8B));
    p.drawRoundedRect(QRectF(c.x() - 4, c.y() + 10, 8, 2.6), 1.2, 1.2);
    p.setBrush(QColor(0x47, 0x55, 0x69));
    // Narrower than the ring above and half a pixel below it. It ends at y = 30, inside the 32
    // pixels.
    p.drawRoundedRect(QRectF(c.x() - 3, c.y() + 13.1, 6, 2.4), 1.2, 1.2);
}

} // namespace art
