#pragma once

class DirectoryTree;
class ModuleListPage;

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The main tab control's page changes, and the file-manager page: its refresh
// button, the links that choose its view (plugins, mods, the directory tree)
// and the box that shows the tree's buttons. The chosen view and the box are
// kept in config.ini.
class FileManagerPage {
public:
    FileManagerPage(gui::EventRegistry& registry, ModuleListPage& plugins, ModuleListPage& mods, DirectoryTree& tree);
    FileManagerPage(const FileManagerPage&) = delete;
    FileManagerPage& operator=(const FileManagerPage&) = delete;

    void attach(gui::Form& form);

    // Whatever main page becomes visible is brought up to date.
    void onMainTabChanged();
    // Refills the view the file-manager page shows; the empty page shows nothing.
    void refresh();

    // The stored tree buttons and view, applied at loading.
    void load();
    // A link's click: the view is filled, shown and stored.
    void showView(int view);
    void writeTreeButtons();

private:
    void fillView(int view);
    void showWelcomeHint();

    ModuleListPage& plugins_;
    ModuleListPage& mods_;
    DirectoryTree& tree_;
    gui::Form* form_ = nullptr;
};
