#pragma once

#include <QChar>

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The style-code group of the toolbox page: each format button and colour
// swatch copies the selected prefix followed by its code character, the prefix
// button copies the prefix alone, and the prefix box sets that button's caption.
class StyleCodePage {
public:
    explicit StyleCodePage(gui::EventRegistry& registry);
    StyleCodePage(const StyleCodePage&) = delete;
    StyleCodePage& operator=(const StyleCodePage&) = delete;

    void attach(gui::Form& form);

    void copyStyleCode(QChar code);
    void copyStylePrefix();
    void showStylePrefix();

private:
    int selectedPrefix() const;

    gui::Form* form_ = nullptr;
};
