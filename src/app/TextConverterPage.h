#pragma once

#include <QString>

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The text converter of the toolbox page: converts the source box in the chosen
// direction into the result box, and copies the result. The copy button is
// enabled exactly while the result box holds text.
class TextConverterPage {
public:
    explicit TextConverterPage(gui::EventRegistry& registry);
    TextConverterPage(const TextConverterPage&) = delete;
    TextConverterPage& operator=(const TextConverterPage&) = delete;

    void attach(gui::Form& form);

    void convertTextEncoding();
    void copyConversionResult();

private:
    void followResult();
    void showFailure(const QString& error);

    gui::Form* form_ = nullptr;
    // The failure message this page last gave the status line.
    QString shownFailure_;
};
