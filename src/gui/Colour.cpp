#include "gui/Colour.h"

#include <QPalette>
#include <QWidget>

namespace gui {

QColor fromWinColour(quint32 value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

quint32 toWinColour(const QColor& colour)
{
    return quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16);
}

void setTextColour(QWidget* widget, quint32 winColour)
{
    QPalette pal = widget->palette();
    const QColor c = fromWinColour(winColour);
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::ButtonText, c);
    widget->setPalette(pal);
}

quint32 textColour(const QWidget* widget)
{
    return toWinColour(widget->palette().color(QPalette::Text));
}

void setBackColour(QWidget* widget, quint32 winColour)
{
    QPalette pal = widget->palette();
    const QColor c = fromWinColour(winColour);
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

} // namespace gui
