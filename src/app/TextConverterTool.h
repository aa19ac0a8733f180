#pragma once

#include "config/TextConverter.h"

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The text converter of the toolbox page: converts the source box in the chosen
// direction into the result box, and copies the result. The copy button is
// enabled exactly while the result box holds text.

void ConvertTextEncoding(gui::Form& form);
void CopyConversionResult(gui::Form& form);

void InstallTextConverterHandlers(gui::EventRegistry& registry);
