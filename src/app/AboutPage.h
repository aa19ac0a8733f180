#pragma once

#include <QString>

class QLabel;

namespace gui {
class Form;
} // namespace gui

// The About page is page 8 of 选择夹_主要.
inline constexpr int kAboutPage = 8;

// Fills the About page each time it is selected: the user's name, the
// program's own version, the newest version the update check learnt (empty
// until it has answered), the system text and the memory in use.
void FillAboutPage(gui::Form& form);

// Writes one of the About page's values: a text wider than its label ends in
// "…" and shows whole as the label's tool tip.
void ShowAboutText(QLabel* label, const QString& text);
