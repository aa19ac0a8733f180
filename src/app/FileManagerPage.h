#pragma once

class DirectoryTree;

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The main tab control's page changes and the file-manager page's refresh
// button.
class FileManagerPage {
public:
    FileManagerPage(gui::EventRegistry& registry, DirectoryTree& tree);
    FileManagerPage(const FileManagerPage&) = delete;
    FileManagerPage& operator=(const FileManagerPage&) = delete;

    void attach(gui::Form& form);

    // Whatever main page becomes visible is brought up to date.
    void onMainTabChanged();
    // Refills the view the file-manager page shows; the empty page shows nothing.
    void refresh();

private:
    void showWelcomeHint();

    DirectoryTree& tree_;
    gui::Form* form_ = nullptr;
};
