#pragma once

namespace gui {
class Form;
} // namespace gui

// The About page is page 8 of 选择夹_主要.
inline constexpr int kAboutPage = 8;

// Fills the About page each time it is selected: the user's name, the
// program's own version, the newest version the update check learnt (empty
// until it has answered), the system text and the memory in use.
void FillAboutPage(gui::Form& form);
