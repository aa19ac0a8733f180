#pragma once

#include <QObject>

class VersionCheck;

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The dashboard's version tile and update-log button, following the version
// check: each check that ends publishes its record as UpdateInfo() in one
// step, greets in the console, and shows the outcome in a balloon and on the
// dashboard.
class UpdateCheckPage : public QObject {
public:
    UpdateCheckPage(gui::EventRegistry& registry, VersionCheck& check);

    // Shows the check's outcomes on this window from now on.
    void attach(gui::Form& form);

    // Asks the version service; the answer comes later (applyUpdateCheck).
    // One check at a time.
    void checkForUpdate();
    // The check has ended. A failed check leaves UpdateInfo() and the tile's
    // link and button as they were; the label's caption tells of it.
    void applyUpdateCheck();
    // The update-log button: the versions, the log, the checksum and the slogan.
    void showUpdateLog();

private:
    VersionCheck& check_;
    gui::Form* form_ = nullptr;
};
