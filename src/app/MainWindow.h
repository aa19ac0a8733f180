#pragma once

#include "app/MainWindowPages.h"
#include "gui/EventRegistry.h"

#include <memory>

struct AppContext;

namespace gui {
class Form;
}

// The main window with everything built with it: its handler registry, its
// pages (built from the context's models before the window, so their handlers
// are bound when the window is built from the registry, and attached to the
// window before its "created" event) and its form. Destroying it fires the
// window's "about to be destroyed" event while the pages still exist.
class MainWindow {
public:
    explicit MainWindow(AppContext& context);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    gui::EventRegistry& registry() { return registry_; }
    gui::Form& form() { return *form_; }
    MainWindowPages& pages() { return pages_; }

private:
    gui::EventRegistry registry_;
    MainWindowPages pages_;
    std::unique_ptr<gui::Form> form_;
};
