#pragma once

#include <QList>
#include <QString>
#include <Qt>
#include <QStringList>

class QFontMetrics;
class QRandomGenerator;

// The tip line and the slogan of the dashboard, both picked at random from
// built-in tables; a repeat of the last one is allowed.

struct Tip {
    QString caption;
    QString link;     // empty for a tip that is no link
    int pointerCode;  // the line's mouse pointer: 5 arrow with question mark, 14 hand
    Qt::CursorShape cursor;  // the same pointer as Qt names it
};

inline constexpr int kPointerQuestionArrow = 5;
inline constexpr int kPointerHand = 14;

// The six tips in their order.
const QList<Tip>& Tips();
const Tip& ChooseTip(QRandomGenerator& random);

// The slogans: one text of eighteen lines separated by CR LF.
extern const QString kSlogans;
// kSlogans split into its lines.
QStringList SloganLines();
QString ChooseSlogan(QRandomGenerator& random);

// Width of the tip line: the caption's width plus 3 pixels per byte of the
// caption in the GBK code page.
int TipLineWidth(const QFontMetrics& metrics, const QString& caption);
// Left edge of the tip line, centred over its background picture.
int TipLineLeft(int backgroundWidth, int lineWidth);
