// Palette and small helpers shared by the drawing routines.
#include "art.h"

namespace art {

QColor accent(Theme t)
{
    switch (t) {
    case Theme::Players: return QColor(0x3B, 0x82, 0xF6);  // blue
    case Theme::Version: return QColor(0x63, 0x66, 0xF1);  // indigo
    case Theme::Plugins: return QColor(0x10, 0xB9, 0x81);  // emerald
    case Theme::Tasks: return QColor(0xF5, 0x9E, 0x0B);    // amber
    case Theme::Crash: return QColor(0xF4, 0x3F, 0x5E);    // rose
    case Theme::Ip: return QColor(0x06, 0xB6, 0xD4);       // cyan
    case Theme::Help: return QColor(0x8B, 0x5C, 0xF6);     // violet
    case Theme::Software: return QColor(0x14, 0xB8, 0xA6); // teal
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return kBlue;
}

QColor mix(const QColor& a, const QColor& b, qreal t)
{
    // Linear per channel and rounded: 255 towards 0 by 0.18 gives 209. t is not clamped, so
    // callers keep it within 0 to 1.
    auto lerp = [t](int x, int y) { return qRound(x + (y - x) * t); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor withAlpha(QColor c, int alpha)
{
    // Replaces the alpha (0 to 255) instead of scaling it. The colour was passed by value, so the
    // caller's own is unchanged.
    c.setAlpha(alpha);
    return c;
}

void beginPainter(QPainter& p, QImage& img)
{
    // The painter must not be active yet, and the image has to outlive it.
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

} // namespace art
