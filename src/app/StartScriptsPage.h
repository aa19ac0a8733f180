#pragma once

class LaunchProfile;

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The toolbox's start-script buttons: each writes a start script for the
// launch profile into the server folder, with the memory options,
// extra parameters and mode option as the group's three boxes choose.
class StartScriptsPage {
public:
    StartScriptsPage(gui::EventRegistry& registry, const LaunchProfile& profile);
    StartScriptsPage(const StartScriptsPage&) = delete;
    StartScriptsPage& operator=(const StartScriptsPage&) = delete;

    void attach(gui::Form& form);

    // Kind 0 the batch file, 1 the shell script. Returns whether it was
    // written; a write that failed says why in the status bar.
    bool generateStartScript(int kind);

private:
    const LaunchProfile& profile_;
    gui::Form* form_ = nullptr;
};

// GenerateStartScript on the main window's page; false while there is none.
bool GenerateStartScript(int kind);
