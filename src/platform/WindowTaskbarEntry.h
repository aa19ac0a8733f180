#pragma once

class QWindow;

// A window's own entry in the desktop's taskbar, through the window manager.
// On X11 a window is kept off the taskbar and pagers' lists by its
// _NET_WM_STATE_SKIP_TASKBAR state. A window manager forgets the states of a
// window that is hidden (withdrawn): shown again, it is back on the taskbar.

// Puts the window on the taskbar or takes it off. False, and nothing asked,
// without a window or off X11.
bool SetWindowOnTaskbar(QWindow* window, bool onTaskbar);
// Asks the window manager to make the window the active one (which its
// taskbar entry shows). False without a window or when it is not shown.
bool ActivateWindow(QWindow* window);
