#pragma once

// The update check as the main window's update-check page shows it
// (UpdateCheckPage). Without a main window these do nothing.

// Asks the maker's version service whether another version exists; the
// answer comes later. One check at a time.
void CheckForUpdate();
// The update-log button: the versions, the log, the checksum and the slogan.
void ShowUpdateLog();
