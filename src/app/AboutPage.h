#pragma once

#include <QString>

namespace gui {
class Form;
} // namespace gui

// The About page is page 8 of 选择夹_主要.
inline constexpr int kAboutPage = 8;

// The About page, filled each time it is selected: the user's name, the
// program's own version, the newest version the update check learnt (empty
// until it has answered), the system text and the memory in use.
class AboutPage {
public:
    AboutPage() = default;
    AboutPage(const AboutPage&) = delete;
    AboutPage& operator=(const AboutPage&) = delete;

    void attach(gui::Form& form);
    gui::Form* form() const { return form_; }

    void fillAboutPage();
    // The memory text, while the About page is the current page.
    void showMemoryWhileShown(const QString& memory);

private:
    gui::Form* form_ = nullptr;
};

// Fills the About page of this window (the main tab control's change handler
// calls it when the page is chosen).
void FillAboutPage(gui::Form& form);
