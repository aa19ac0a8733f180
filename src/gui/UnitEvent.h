#pragma once

#include <QPoint>
#include <QString>

namespace gui {

class Form;

// Event numbers. Each kind numbers its own events from 0; the events common to
// all kinds are negative.
namespace ev {
inline constexpr int Main = 0;          // click, change, tick, created (window)
inline constexpr int Click = Main;      // buttons, boxes, menu items
inline constexpr int Changed = Main;    // edit boxes, combo boxes
inline constexpr int Tick = Main;       // timers
inline constexpr int Created = Main;    // windows
inline constexpr int MayClose = 1;      // window: the handler may refuse
inline constexpr int Destroying = 2;    // window: about to be destroyed
inline constexpr int Moved = 3;         // window: position or size changed
inline constexpr int PageChanged = 2;   // tab control
inline constexpr int ListRightClick = 5;
inline constexpr int TreeRightClick = 6;
inline constexpr int OpenPage = 9;      // HTML viewer: a page was requested
inline constexpr int LeftDown = -1;
inline constexpr int LeftUp = -2;
inline constexpr int FocusIn = -7;
inline constexpr int FocusOut = -8;
inline constexpr int KeyDown = -9;
inline constexpr int KeyUp = -10;
} // namespace ev

// What a handler receives. `refuse` is a handler's answer "false": a may-close
// handler keeps the window open, an HTML viewer's new-window handler keeps the
// viewer from opening the page itself.
struct UnitEvent {
    QString unit;        // the unit's name; menu items: "pop-up/caption"
    int number = 0;
    int keyCode = 0;     // key events: Windows virtual-key number
    int shiftState = 0;  // key events: 1 Shift, 2 Ctrl, 4 Alt
    QPoint position;     // mouse events, in the unit's coordinates
    QString url;         // HTML viewer: the requested page
    bool refuse = false;
    Form* form = nullptr; // the window the event happened in
};

} // namespace gui
