#pragma once

#include <QColor>
#include <QtGlobal>

class QWidget;

namespace gui {

// Windows colour values are 0x00BBGGRR: red in the low byte. These are the only
// places where that form meets QColor.
QColor fromWinColour(quint32 value);
quint32 toWinColour(const QColor& colour);

// Text colour of a widget's foreground, as handlers read and write it.
void setTextColour(QWidget* widget, quint32 winColour);
quint32 textColour(const QWidget* widget);

void setBackColour(QWidget* widget, quint32 winColour);

} // namespace gui
