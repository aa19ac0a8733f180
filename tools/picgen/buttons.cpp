// Small picture buttons in three states: a grey glyph when idle, a blue glyph
// on a pale round background under the mouse and a darker blue when pressed.
#include "art.h"

#include <QtMath>

namespace art {
namespace {

// An arc around c of radius r from a0 over span degrees (counter-clockwise),
// ending in a filled arrowhead.
void arrowArc(QPainter& p, const QColor& colour, QPointF c, qreal r, qreal a0, qreal span)
{
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // QPainter counts arc angles in sixteenths of a degree, so a span of -290 becomes -4640.
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), qRound(a0 * 16), qRound(span * 16));
    const qreal a1 = qDegreesToRadians(a0 + span);
    // Image y grows downwards, so the sine is subtracted to keep angles counter-clockwise, as
    // drawArc counts them. From 20 over -290 the arc ends at -270 degrees: around (9, 9) with
    // radius 5 that is (9, 4), the top.
    const QPointF end(c.x() + r * qCos(a1), c.y() - r * qSin(a1));
    const qreal dir = span > 0 ? 1 : -1;
    // The unit vector along which the arc runs at its end; dir turns it round for a clockwise
    // span. In the example above it is (1, 0), so the head points right.
    const QPointF tangent(-qSin(a1) * dir, -qCos(a1) * dir);
    const QPointF normal(qCos(a1), -qSin(a1));
    p.setPen(QPen(colour, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    // The tip lies 2.6 beyond the arc's end and the base 0.6 behind it, 2.6 to either side.
    p.drawPolygon(QPolygonF({end + tangent * 2.6, end + normal * 2.6 - tangent * 0.6,
                             end - normal * 2.6 - tangent * 0.6}));
}

void glyphCopy(QPainter& p, const QColor& c)
{
    const QRectF back(4, 3, 7.5, 8.5);
    const QRectF front(7, 6.5, 7.5, 8.5);
    QPainterPath outside;
    outside.addRect(QRectF(0, 0, 18, 18));
    QPainterPath frontArea;
    frontArea.addRoundedRect(front.adjusted(-1.4, -1.4, 1.4, 1.4), 2.5, 2.5);
    p.save();
    // The front sheet's fill is mostly transparent, so the back outline would show through it. The
    // clip cuts that outline 1.4 outside the front sheet, which also leaves a thin gap between the
    // two.
    p.setClipPath(outside.subtracted(frontArea));
    p.setPen(QPen(c, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(back, 1.6, 1.6);
    // Drops the clip, which would otherwise cut away the front sheet as well.
    p.restore();
    p.setPen(QPen(c, 1.4));
    p.setBrush(withAlpha(c, 40));
    p.drawRoundedRect(front, 1.6, 1.6);
}

void glyphChangelog(QPainter& p, const QColor& c)
{
    QPainterPath doc;
    doc.moveTo(4.5, 3.5);
    doc.lineTo(10.5, 3.5);
    doc.lineTo(13.5, 6.5);
    doc.lineTo(13.5, 14.5);
    doc.quadTo(13.5, 15.5, 12.5, 15.5);
    doc.lineTo(5.5, 15.5);
    doc.quadTo(4.5, 15.5, 4.5, 14.5);
    doc.closeSubpath();
    p.setPen(QPen(c, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(doc);
    p.drawPolyline(QPolygonF({QPointF(10.5, 3.5), QPointF(10.5, 6.5), QPointF(13.5, 6.5)}));
    p.setPen(QPen(c, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.8, 9), QPointF(11.2, 9));
    p.drawLine(QPointF(6.8, 11.2), QPointF(11.2, 11.2));
    p.drawLine(QPointF(6.8, 13.4), QPointF(9.6, 13.4));
}

} // namespace

void drawButton(QImage& img, ButtonGlyph g, ButtonState s)
{
    QColor glyph = kGrey;
    QPainter p;
    beginPainter(p, img);
    if (s != ButtonState::Normal) {
        p.setPen(Qt::NoPen);
        p.setBrush(s == ButtonState::Hot ? QColor(0xDB, 0xEA, 0xFE) : QColor(0xBF, 0xDB, 0xFE));
        // The disc fills the 18x18 picture edge to edge; the glyphs use fixed coordinates for the
        // same size.
        p.drawEllipse(QPointF(9, 9), 9, 9);
        glyph = s == ButtonState::Hot ? kBlue : QColor(0x1D, 0x4E, 0xD8);
    }
    switch (g) {
    case ButtonGlyph::Copy: glyphCopy(p, glyph); break;
    case ButtonGlyph::Changelog: glyphChangelog(p, glyph); break;
    // The negative span turns this arrow clockwise and leaves a gap of 70 degrees.
    case ButtonGlyph::Refresh: arrowArc(p, glyph, QPointF(9, 9), 5, 20, -290); break;
    case ButtonGlyph::FileRefresh:
        // Two arcs half a turn apart, 30 to 160 and 210 to 340 degrees, with gaps of 50 between
        // them. Their spans are positive, so both run counter-clockwise.
        arrowArc(p, glyph, QPointF(9, 9), 5, 30, 130);
        arrowArc(p, glyph, QPointF(9, 9), 5, 210, 130);
        break;
    }
}

} // namespace art
