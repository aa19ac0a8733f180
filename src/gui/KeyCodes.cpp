/*
 * Turns a Qt key event into the numbers handlers compare: named keys through a switch, then
 * digits, letters and function keys by offset within their range, and modifiers as a sum of bits.
 */
#include "gui/KeyCodes.h"

#include <QKeyEvent>

namespace gui {

int keyCodeOf(const QKeyEvent* event)
{
    const int k = event->key();
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyEnter;
    case Qt::Key_Backspace: return KeyBackspace;
    case Qt::Key_Tab: return KeyTab;
    case Qt::Key_Shift: return KeyShift;
    case Qt::Key_Control: return KeyControl;
    case Qt::Key_Alt: return KeyAlt;
    case Qt::Key_Escape: return KeyEscape;
    case Qt::Key_Space: return KeySpace;
    case Qt::Key_PageUp: return KeyPageUp;
    case Qt::Key_PageDown: return KeyPageDown;
    case Qt::Key_End: return KeyEnd;
    case Qt::Key_Home: return KeyHome;
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    case Qt::Key_Delete: return KeyDelete;
    default: break;
    }
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 'A' + (k - Qt::Key_A);
    // The codes run on from 112 for F1, so F5 gives 112 + 4 = 116.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    // Other keys keep the low 16 bits of Qt's own code, so a comma stays 44.
    return k & 0xFFFF;
}

int shiftStateOf(const QKeyEvent* event)
{
    // Each held modifier adds its own bit: Ctrl with Alt gives 2 | 4 = 6.
    int state = 0;
    const auto mods = event->modifiers();
    if (mods & Qt::ShiftModifier)
        state |= ShiftKey;
    if (mods & Qt::ControlModifier)
        state |= ControlKey;
    if (mods & Qt::AltModifier)
        state |= AltKey;
    return state;
}

} // namespace gui
