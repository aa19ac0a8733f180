// The pictures of the directory tree (24x24): folders closed and open, a plain
// document, and documents marked for Java archives, JSON, YAML and compressed
// archives.
#include "art.h"

#include <QLinearGradient>

namespace art {
namespace {

// The front's gradient starts at the light colour and ends part of the way to the dark one, which
// fills the back.
const QColor kFolderLight(0xFC, 0xD3, 0x4D);
const QColor kFolderDark(0xF5, 0x9E, 0x0B);

// A page with a folded corner and, when `band` is valid, a coloured band across
// its lower half for the kind's mark.
void drawPage(QPainter& p, const QColor& band)
{
    QPainterPath page;
    // Corners sit on half pixels so that the one-pixel outline covers whole pixels: a line at x =
    // 5.5 fills 5 to 6.
    page.moveTo(5.5, 2.5);
    page.lineTo(14.5, 2.5);
    page.lineTo(19.5, 7.5);
    page.lineTo(19.5, 21.5);
    page.lineTo(5.5, 21.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(0x94, 0xA3, 0xB8), 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    QPainterPath fold;
    fold.moveTo(14.5, 2.5);
    fold.lineTo(14.5, 7.5);
    fold.lineTo(19.5, 7.5);
    fold.closeSubpath();
    p.setBrush(QColor(0xE2, 0xE8, 0xF0));
    p.drawPath(fold);
    // A default-constructed QColor is invalid; the plain document passes one and gets lines of
    // text down the page instead of a band.
    if (!band.isValid()) {
        p.setPen(QPen(QColor(0xCB, 0xD5, 0xE1), 1.2, Qt::SolidLine, Qt::RoundCap));
        for (qreal y : {10.5, 13.5, 16.5, 19.0})
            p.drawLine(QPointF(8, y), QPointF(y < 11 ? 15 : 17, y));
        return;
    }
    p.setPen(QPen(QColor(0xCB, 0xD5, 0xE1), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 6), QPointF(12.5, 6));
    p.drawLine(QPointF(8, 8.8), QPointF(15, 8.8));
    // The band runs from x = 3 to 21 and so sticks out on both sides of the page (5.5 to 19.5).
    // The painter keeps this empty pen and the band's brush on return, so the caller sets its own
    // before drawing the mark.
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRoundedRect(QRectF(3, 11, 18, 10), 2, 2);
}

} // namespace

void drawTreeFolder(QImage& img, bool open)
{
    QPainter p;
    beginPainter(p, img);
    QPainterPath back;
    back.moveTo(2, 6.5);
    back.quadTo(2, 4.5, 4, 4.5);
    back.lineTo(9, 4.5);
    back.lineTo(11, 6.5);
    back.lineTo(20, 6.5);
    back.quadTo(22, 6.5, 22, 8.5);
    back.lineTo(22, 19.5);
    back.lineTo(2, 19.5);
    back.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kFolderDark);
    p.drawPath(back);
    QLinearGradient front(0, 9, 0, 20);
    front.setColorAt(0, kFolderLight);
    // Not quite the back's colour, so the front stays distinct at its lower edge: 0.45 of the way
    // gives (249, 187, 47).
    front.setColorAt(1, mix(kFolderLight, kFolderDark, 0.45));
    p.setBrush(front);
    if (open) {
        // A white sheet between back and flap. It has to be drawn before the flap, which covers
        // its lower part from y = 10.5.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 7.5, 15, 6));
        p.setBrush(front);
        QPainterPath flap;
        // The top edge is shifted right against the bottom one (5.5 to 23 over 2 to 20), so the
        // flap seems to lean open.
        flap.moveTo(5.5, 10.5);
        flap.lineTo(23, 10.5);
        flap.lineTo(20, 19.5);
        flap.lineTo(2, 19.5);
        flap.closeSubpath();
        p.drawPath(flap);
    } else {
        p.drawRoundedRect(QRectF(2, 8.5, 20, 11), 1.5, 1.5);
    }
}

void drawTreeDocument(QImage& img, TreeDocument kind)
{
    QPainter p;
    beginPainter(p, img);
    switch (kind) {
    case TreeDocument::Plain:
        drawPage(p, QColor());
        break;
    case TreeDocument::Jar: {
        drawPage(p, QColor(0xEA, 0x58, 0x0C));
        // A steaming cup.
        p.setPen(QPen(Qt::white, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(8, 14.5, 6.5, 4.5), 1, 1);
        // Starts at the bottom (-90 degrees) and runs 180 counter-clockwise, giving the right half
        // of the ellipse: the cup's handle.
        p.drawArc(QRectF(13, 15, 3.5, 3), -90 * 16, 180 * 16);
        p.drawLine(QPointF(10, 12.3), QPointF(10.5, 13.5));
        p.drawLine(QPointF(12.3, 12.3), QPointF(12.8, 13.5));
        break;
    }
    case TreeDocument::Json: {
        drawPage(p, QColor(0x16, 0xA3, 0x4A));
        p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        QPainterPath left;
        // A left brace in four curves that meet in a point at (7, 16), with the lower half
        // mirroring the upper.
        left.moveTo(10, 12.8);
        left.quadTo(8, 12.8, 8.5, 14.5);
        left.quadTo(8.8, 16, 7, 16);
        left.quadTo(8.8, 16, 8.5, 17.5);
        left.quadTo(8, 19.2, 10, 19.2);
        p.drawPath(left);
        // Maps x to 24 - x, so the point at 7 lands on 17 and the right brace matches the left one
        // exactly.
        p.drawPath(QTransform(-1, 0, 0, 1, 24, 0).map(left));
        break;
    }
    case TreeDocument::Yaml: {
        drawPage(p, QColor(0x7C, 0x3A, 0xED));
        p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 13.5), QPointF(13, 13.5));
        p.drawLine(QPointF(10, 16), QPointF(17, 16));
        p.drawLine(QPointF(10, 18.5), QPointF(15, 18.5));
        break;
    }
    case TreeDocument::Archive: {
        drawPage(p, QColor(0x25, 0x63, 0xEB));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Zip teeth, alternating between x = 10.5 and x = 12. The fourth starts at 11.5 + 3 * 1.6
        // = 16.3 and ends at 17.4, just above the slider.
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(i % 2 ? 12 : 10.5, 11.5 + i * 1.6, 1.5, 1.1));
        p.drawRoundedRect(QRectF(10, 17.5, 4, 2.8), 0.8, 0.8);
        break;
    }
    }
}

} // namespace art
