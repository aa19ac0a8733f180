#include "app/TextConverterPage.h"

#include "app/Clipboard.h"
#include "app/StatusLine.h"
#include "config/TextConverter.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/ShownText.h"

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
    StatusLine& status = StatusLineOf(*form_);
    if (!error.isEmpty())
        status.post(error, StatusKind::Warning);
    else if (!shownFailure_.isEmpty())
        status.withdraw(shownFailure_);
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
        gui::showFromStart(result, converted.text);
        showFailure(converted.error);
    }
    followResult();
}

void TextConverterPage::copyConversionResult()
{
    if (const QLineEdit* result = form_ ? (*form_)[forms::kConversionResultEdit] : nullptr)
        CopyTextToClipboard(result->text());
}
