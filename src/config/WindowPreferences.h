#pragma once

// How the main window behaves on the desktop, as the user chose it. The
// settings page keeps it current from config.ini and from every click of its
// box, so a choice holds for the run even when it could not be stored.
struct WindowPreferences {
    // 选择框_禁止托盘: minimising leaves the window on the taskbar, and the
    // notification icon's left click does not bring it back.
    bool noTray = false;
};
