#pragma once

#include <QString>

class QLabel;
class QLineEdit;

namespace gui {

// Texts the program puts where the user reads them.

// A text the program puts into a label: shown whole when it fits the label's
// width, otherwise cut at the end with "…", with the whole text as the label's
// tool tip. Each line of a text of several lines is fitted on its own; a label
// that wraps its words shows the text whole. The label keeps the whole text and
// fits it again when its width or font changes.
void showFittedText(QLabel* label, const QString& text);
// The whole text last given to showFittedText; the label's own text when it
// was given none.
QString wholeText(const QLabel* label);

// A text the program puts into an edit box: the box shows it from its start
// (the cursor at 0), the way a long value is read.
void showFromStart(QLineEdit* box, const QString& text);

} // namespace gui
