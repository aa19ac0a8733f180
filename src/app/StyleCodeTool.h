#pragma once

#include <QChar>

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The style-code group of the toolbox page: each format button and colour
// swatch copies the selected prefix followed by its code character, the prefix
// button copies the prefix alone, and the prefix box sets that button's caption.

void CopyStyleCode(gui::Form& form, QChar code);
void CopyStylePrefix(gui::Form& form);
void ShowStylePrefix(gui::Form& form);

void InstallStyleCodeHandlers(gui::EventRegistry& registry);
