#pragma once

// The update check as the main window's update-check page shows it
// (UpdateCheckPage). Without a main window these do nothing.

// Asks the maker's version service whether another version exists; the
// answer comes later (ApplyUpdateCheck). One check at a time.
void CheckForUpdate();
// The check has ended: its record becomes UpdateInfo() in one step, the
// greeting goes to the console, and the balloon and the dashboard show the
// outcome. A failed check leaves UpdateInfo() and the tile's link and button as
// they were.
void ApplyUpdateCheck();
// The update-log button: the versions, the log, the checksum and the slogan.
void ShowUpdateLog();
