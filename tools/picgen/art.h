// Shared palette and helpers for the picture generator. Every drawing routine
// paints into an image of the picture's own size that starts fully transparent.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace art {

// Primary colours of the launcher.
inline const QColor kBlue(0x3B, 0x82, 0xF6);
inline const QColor kIndigo(0x63, 0x66, 0xF1);
inline const QColor kInk(0x1F, 0x29, 0x37);
inline const QColor kGrey(0x6B, 0x72, 0x80);

// One accent colour per dashboard tile and its icon.
enum class Theme { Players, Version, Plugins, Tasks, Crash, Ip, Help, Software };
QColor accent(Theme t);

// Mixes a towards b by t (0 = a, 1 = b), alpha included.
QColor mix(const QColor& a, const QColor& b, qreal t);
QColor withAlpha(QColor c, int alpha);

// A painter on the image with antialiasing switched on.
void beginPainter(QPainter& p, QImage& img);

// Icons (64x64): an accent-coloured glyph on a white round badge.
void drawIcon(QImage& img, Theme t);
// Tile backgrounds (196x80): a pale card in the accent colour.
void drawTile(QImage& img, Theme t);

void drawTipBackground(QImage& img);
void drawAbout(QImage& img);
void drawEmptyFiles(QImage& img);
void drawDashboardBadge(QImage& img);

// Picture buttons (18x18).
enum class ButtonState { Normal, Hot, Pressed };
enum class ButtonGlyph { Copy, Refresh, Changelog, FileRefresh };
void drawButton(QImage& img, ButtonGlyph g, ButtonState s);

// Pictures of the directory tree (24x24).
enum class TreeDocument { Plain, Jar, Json, Yaml, Archive };
void drawTreeFolder(QImage& img, bool open);
void drawTreeDocument(QImage& img, TreeDocument kind);

} // namespace art
