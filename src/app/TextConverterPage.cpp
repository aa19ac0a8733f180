#include "app/TextConverterPage.h"

#include "app/Clipboard.h"
#include "config/TextConverter.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/widgets/StatusBar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TextConverterPage::TextConverterPage(gui::EventRegistry& r)
{
    r.on(forms::kConvertButton, gui::ev::Click, [this] { convertTextEncoding(); });
    r.on(forms::kCopyConversionButton, gui::ev::Click, [this] { copyConversionResult(); });
    r.on(forms::kConversionResultEdit, gui::ev::Changed, [this] { followResult(); });
}

void TextConverterPage::attach(gui::Form& form)
{
    form_ = &form;
}

void TextConverterPage::followResult()
{
    if (!form_)
        return;
    const QLineEdit* result = (*form_)[forms::kConversionResultEdit];
    if (QPushButton* copy = (*form_)[forms::kCopyConversionButton])
        copy->setEnabled(result && !result->text().isEmpty());
}

// A failed conversion says why in the status bar; the next conversion takes
// that message away again, but not whatever else the bar shows by then.
void TextConverterPage::showFailure(const QString& error)
{
    gui::StatusBar* status = (*form_)[forms::kStatusBar];
    if (!status)
        return;
    if (!error.isEmpty())
        status->setSectionText(1, error);
    else if (!shownFailure_.isEmpty() && status->sectionText(1) == shownFailure_)
        status->setSectionText(1, QString());
    shownFailure_ = error;
}

void TextConverterPage::convertTextEncoding()
{
    if (!form_)
        return;
    const QComboBox* directionBox = (*form_)[forms::kConversionCombo];
    const QLineEdit* source = (*form_)[forms::kConversionSourceEdit];
    QLineEdit* result = (*form_)[forms::kConversionResultEdit];
    const std::optional<TextConversion> direction =
        directionBox ? TextConversionOfItem(directionBox->currentIndex()) : std::nullopt;
    if (direction && source && result) {
        const TextConversionResult converted = ConvertTextEncoding(*direction, source->text());
        result->setText(converted.text);
        result->setCursorPosition(0);
        showFailure(converted.error);
    }
    followResult();
}

void TextConverterPage::copyConversionResult()
{
    if (const QLineEdit* result = form_ ? (*form_)[forms::kConversionResultEdit] : nullptr)
        CopyTextToClipboard(result->text());
}
