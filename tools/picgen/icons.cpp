// Dashboard tile icons: a glyph in the tile's accent colour on a white round
// badge with a soft shadow, on a transparent background.
#include "art.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace art {
namespace {

constexpr QPointF kCentre(32, 32);
constexpr qreal kBadgeRadius = 28;

void drawBadge(QPainter& p, const QColor& ac)
{
    // Shadow: a soft ring just below the badge.
    QRadialGradient shadow(QPointF(32, 33.5), 31);
    // Inside the first stop, 0.80 * 31 = 24.8 from the centre, the shadow has its full strength,
    // but the opaque face drawn afterwards hides that part. What remains visible is the fade to
    // zero at the rim, widest at the bottom because the centre lies 1.5 lower than the badge's.
    shadow.setColorAt(0.80, withAlpha(mix(ac, Qt::black, 0.5), 70));
    shadow.setColorAt(1.0, withAlpha(mix(ac, Qt::black, 0.5), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(32, 33.5), 31, 31);

    QLinearGradient face(0, 4, 0, 60);
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, mix(Qt::white, ac, 0.10));
    p.setBrush(face);
    p.setPen(QPen(withAlpha(ac, 70), 1));
    // The radius is cut by half the pen's width, so the outline ends exactly at kBadgeRadius.
    p.drawEllipse(kCentre, kBadgeRadius - 0.5, kBadgeRadius - 0.5);
}

// The glyph's fill: the accent colour, a little lighter at the top.
QLinearGradient glyphFill(const QColor& ac, qreal top = 16, qreal bottom = 48)
{
    // The stops are tied to image coordinates, not to the shape being filled. top and bottom
    // should therefore span the glyph; beyond them the end colours simply continue.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, mix(ac, Qt::white, 0.12));
    g.setColorAt(1, mix(ac, Qt::black, 0.14));
    return g;
}

QPen whiteLine(qreal width)
{
    return QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A person: a round head and rounded shoulders with a flat base.
QPainterPath person(qreal cx, qreal headY, qreal headR, qreal bodyW, qreal bodyTop, qreal bodyBottom)
{
    QPainterPath head;
    head.addEllipse(QPointF(cx, headY), headR, headR);
    QPainterPath shoulders;
    const qreal r = bodyW / 2;
    // The box is made r taller than the body so that its rounded lower corners fall below
    // bodyBottom. For the front person r = 11.5 and the box reaches y = 59, with the lower
    // rounding starting at 47.5, the very line where the cut ends.
    shoulders.addRoundedRect(QRectF(cx - r, bodyTop, bodyW, (bodyBottom - bodyTop) + r), r, r);
    QPainterPath cut;
    // One unit wider on each side, so the cut's own small corner rounding stays clear of the body
    // and the base remains flat to its edges.
    cut.addRoundedRect(QRectF(cx - r - 1, bodyTop - 1, bodyW + 2, bodyBottom - bodyTop + 1), 1, 1);
    return head.united(shoulders.intersected(cut));
}

void glyphPlayers(QPainter& p, const QColor& ac)
{
    // The person behind is smaller, higher and paler, and must be drawn first.
    const QPainterPath back = person(39.5, 22.5, 5.5, 19, 30.5, 44.5);
    const QPainterPath front = person(27, 26.5, 6.5, 23, 35.5, 47.5);
    p.setPen(Qt::NoPen);
    p.setBrush(mix(ac, Qt::white, 0.45));
    p.drawPath(back);
    // A white outline keeps the front person apart from the one behind.
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(glyphFill(ac, 20, 48));
    p.drawPath(front);
    p.setPen(Qt::NoPen);
    // Half of the 3-wide outline falls inside the figure. Filling again without a pen restores its
    // full size and leaves 1.5 of white around it.
    p.drawPath(front);
}

void glyphVersion(QPainter& p, const QColor& ac)
{
    for (int i = 0; i < 3; ++i) {
        // Units are 8 high at a pitch of 10, so gaps of 2 remain: 18.5 to 26.5, 28.5 to 36.5 and
        // 38.5 to 46.5.
        const qreal y = 18.5 + i * 10;
        const QRectF unit(19, y, 26, 8);
        p.setPen(Qt::NoPen);
        // Each unit is darker than the one above, a stepped form of the gradient used in other
        // glyphs.
        p.setBrush(i == 0 ? mix(ac, Qt::white, 0.10) : (i == 1 ? ac : mix(ac, Qt::black, 0.14)));
        p.drawRoundedRect(unit, 2.5, 2.5);
        p.setPen(whiteLine(1.7));
        p.drawLine(QPointF(23.5, y + 4), QPointF(31, y + 4));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(40.5, y + 4), 1.5, 1.5);
        p.drawEllipse(QPointF(36, y + 4), 1.5, 1.5);
    }
}

void glyphPlugins(QPainter& p, const QColor& ac)
{
    QPainterPath piece;
    piece.addRoundedRect(QRectF(18.5, 24, 22, 22), 3, 3);
    QPainterPath knob;
    // Knobs on the top and right edges; the notches below bite 2.5 into the left and bottom edges.
    knob.addEllipse(QPointF(29.5, 22.5), 5, 5);
    knob.addEllipse(QPointF(42, 35), 5, 5);
    piece = piece.united(knob);
    QPainterPath notch;
    notch.addEllipse(QPointF(17, 35), 4, 4);
    notch.addEllipse(QPointF(29.5, 47.5), 4, 4);
    // Cut out of the path instead of painted white, so the badge's tinted face shows in the
    // notches.
    piece = piece.subtracted(notch);
    p.setPen(Qt::NoPen);
    p.setBrush(glyphFill(ac, 17, 47));
    p.drawPath(piece);
}

void glyphTasks(QPainter& p, const QColor& ac)
{
    const QRectF body(18, 20, 28, 26);
    QPainterPath card;
    card.addRoundedRect(body, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(glyphFill(ac, 20, 46));
    p.drawPath(card);
    QPainterPath header;
    header.addRect(QRectF(18, 20, 28, 7.5));
    p.setBrush(mix(ac, Qt::black, 0.18));
    // The intersection gives the header the card's rounded top corners while its lower edge stays
    // straight at y = 27.5.
    p.drawPath(card.intersected(header));
    // Binder rings.
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(mix(ac, Qt::black, 0.25));
    p.drawRoundedRect(QRectF(23, 15.5, 4, 8.5), 2, 2);
    p.drawRoundedRect(QRectF(37, 15.5, 4, 8.5), 2, 2);
    p.setPen(whiteLine(3.2));
    p.setBrush(Qt::NoBrush);
    // A tick on the sheet below the header.
    p.drawPolyline(QPolygonF({QPointF(25, 36), QPointF(30, 40.5), QPointF(39, 31.5)}));
}

void glyphCrash(QPainter& p, const QColor& ac)
{
    QPainterPath shield;
    shield.moveTo(32, 16);
    shield.cubicTo(36, 19, 41, 20.5, 46, 20.5);
    shield.lineTo(46, 31);
    shield.cubicTo(46, 39.5, 40, 45.5, 32, 48.5);
    shield.cubicTo(24, 45.5, 18, 39.5, 18, 31);
    shield.lineTo(18, 20.5);
    shield.cubicTo(23, 20.5, 28, 19, 32, 16);
    shield.closeSubpath();
    // The outline uses the same gradient as the fill, so it merges with the shield, adding 1 all
    // round and softening the corners.
    p.setPen(QPen(QBrush(glyphFill(ac)), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(glyphFill(ac));
    p.drawPath(shield);
    p.setPen(whiteLine(2.4));
    p.setBrush(Qt::NoBrush);
    // A pulse line: level at 33, up to 27.5, down to 38.5, up to 29.5 and level again.
    p.drawPolyline(QPolygonF({QPointF(21, 33), QPointF(26, 33), QPointF(28.5, 27.5), QPointF(32, 38.5),
                              QPointF(35, 29.5), QPointF(37, 33), QPointF(43, 33)}));
}

void glyphIp(QPainter& p, const QColor& ac)
{
    const QPointF c(30.5, 31);
    const qreal r = 13.5;
    QPainterPath globe;
    globe.addEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(glyphFill(ac, 17, 45));
    p.drawPath(globe);
    p.save();
    // The straight lines are drawn to the full radius. At 7 above or below the centre the globe is
    // only about 11.5 wide to each side, so without the clip they would stick out by 2.
    p.setClipPath(globe);
    p.setPen(whiteLine(1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 6, r);
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x() - r, c.y() - 7), QPointF(c.x() + r, c.y() - 7));
    p.drawLine(QPointF(c.x() - r, c.y() + 7), QPointF(c.x() + r, c.y() + 7));
    // The node lies outside the globe, so the clip has to go before it is drawn.
    p.restore();
    // A network node linked to the globe.
    p.setPen(QPen(mix(ac, Qt::black, 0.2), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(39, 40), QPointF(43, 44));
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(mix(ac, Qt::black, 0.2));
    // Drawn after the link to cover its end; the white ring sets the node apart from the line.
    p.drawEllipse(QPointF(44, 45), 4.5, 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(44, 45), 1.5, 1.5);
}

void glyphHelp(QPainter& p, const QColor& ac)
{
    auto page = [](qreal dir) {
        // dir = -1 for the left page, +1 for the right one.
        QPainterPath pg;
        // Each page starts 1 away from the spine at x = 32, which leaves a gap of 2. Multiplying
        // every offset by dir mirrors the shape: the outer edges land on 17 and 47.
        const qreal s = 32 + dir * 1;
        pg.moveTo(s, 22);
        pg.cubicTo(s + dir * 4, 19.5, s + dir * 9, 18.5, s + dir * 15, 20);
        pg.lineTo(s + dir * 15, 44);
        pg.cubicTo(s + dir * 9, 42.5, s + dir * 4, 43.5, s, 46);
        pg.closeSubpath();
        return pg;
    };
    p.setPen(QPen(QBrush(glyphFill(ac)), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(glyphFill(ac, 18, 46));
    p.drawPath(page(-1));
    // The right page is slightly darker, which separates the two halves.
    p.setBrush(glyphFill(mix(ac, Qt::black, 0.08), 18, 46));
    p.drawPath(page(1));
    p.setPen(QPen(withAlpha(Qt::white, 230), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const qreal y = 27 + i * 5.5;
        for (qreal dir : {-1.0, 1.0}) {
            QPainterPath line;
            line.moveTo(32 + dir * 4.5, y + 0.6);
            // The lines rise slightly towards the outer edge like the page's top, and the last one
            // is shorter, as at the end of a paragraph.
            line.quadTo(32 + dir * 8, y - 0.8, 32 + dir * (i == 2 ? 9.5 : 12.5), y - 0.6);
            p.drawPath(line);
        }
    }
}

void glyphSoftware(QPainter& p, const QColor& ac)
{
    QPen pen(QBrush(glyphFill(ac, 16, 46)), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    // Without this a left-over brush would fill the open tray path, since filling closes a path
    // implicitly.
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(32, 17.5), QPointF(32, 35));
    p.drawPolyline(QPolygonF({QPointF(24.5, 28.5), QPointF(32, 36), QPointF(39.5, 28.5)}));
    QPainterPath tray;
    tray.moveTo(19, 36);
    tray.lineTo(19, 41);
    tray.quadTo(19, 45.5, 23.5, 45.5);
    tray.lineTo(40.5, 45.5);
    tray.quadTo(45, 45.5, 45, 41);
    tray.lineTo(45, 36);
    p.drawPath(tray);
}

} // namespace

void drawIcon(QImage& img, Theme t)
{
    QPainter p;
    beginPainter(p, img);
    const QColor ac = accent(t);
    // The badge comes first because its face is opaque. All coordinates are fixed for 64x64;
    // nothing here scales to the image.
    drawBadge(p, ac);
    switch (t) {
    case Theme::Players: glyphPlayers(p, ac); break;
    case Theme::Version: glyphVersion(p, ac); break;
    case Theme::Plugins: glyphPlugins(p, ac); break;
    case Theme::Tasks: glyphTasks(p, ac); break;
    case Theme::Crash: glyphCrash(p, ac); break;
    case Theme::Ip: glyphIp(p, ac); break;
    case Theme::Help: glyphHelp(p, ac); break;
    case Theme::Software: glyphSoftware(p, ac); break;
    }
}

} // namespace art
