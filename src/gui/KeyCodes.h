#pragma once

class QKeyEvent;

namespace gui {

// Key codes and shift states as the handlers compare them: Windows virtual-key
// numbers (13 Enter, 38 Up, 40 Down ...) and a shift state of 1 Shift, 2 Ctrl, 4 Alt.
enum KeyCode : int {
    KeyBackspace = 8,
    KeyTab = 9,
    KeyEnter = 13,
    KeyShift = 16,
    KeyControl = 17,
    KeyAlt = 18,
    KeyEscape = 27,
    KeySpace = 32,
    KeyPageUp = 33,
    KeyPageDown = 34,
    KeyEnd = 35,
    KeyHome = 36,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
    KeyDelete = 46,
};

enum ShiftState : int { ShiftKey = 1, ControlKey = 2, AltKey = 4 };

int keyCodeOf(const QKeyEvent* event);
int shiftStateOf(const QKeyEvent* event);

} // namespace gui
