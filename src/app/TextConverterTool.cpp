#include "app/TextConverterTool.h"

#include "app/Clipboard.h"
#include "app/StatusLine.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/ShownText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The failure message this window's status bar was last given.
constexpr const char* kShownFailure = "shownConversionFailure";

void followResult(gui::Form& form)
{
    const QLineEdit* result = form[forms::kConversionResultEdit];
    if (QPushButton* copy = form[forms::kCopyConversionButton])
        copy->setEnabled(result && !result->text().isEmpty());
}

// A failed conversion says why in the status bar; the next conversion takes
// that message away again, but not whatever else the bar shows by then.
void showFailure(gui::Form& form, const QString& error)
{
    StatusLine& status = StatusLineOf(form);
    const QString shown = form.property(kShownFailure).toString();
    if (!error.isEmpty())
        status.post(error, StatusKind::Warning);
    else if (!shown.isEmpty())
        status.withdraw(shown);
    form.setProperty(kShownFailure, error);
}
} // namespace

void ConvertTextEncoding(gui::Form& form)
{
    const QComboBox* directionBox = form[forms::kConversionCombo];
    const QLineEdit* source = form[forms::kConversionSourceEdit];
    QLineEdit* result = form[forms::kConversionResultEdit];
    const std::optional<TextConversion> direction =
        directionBox ? TextConversionOfItem(directionBox->currentIndex()) : std::nullopt;
    if (direction && source && result) {
        const TextConversionResult converted = ConvertTextEncoding(*direction, source->text());
        gui::showFromStart(result, converted.text);
        showFailure(form, converted.error);
    }
    followResult(form);
}

void CopyConversionResult(gui::Form& form)
{
    if (const QLineEdit* result = form[forms::kConversionResultEdit])
        CopyTextToClipboard(result->text());
}

void InstallTextConverterHandlers(gui::EventRegistry& r)
{
    r.on(forms::kConvertButton, gui::ev::Click, [](gui::Form& f) { ConvertTextEncoding(f); });
    r.on(forms::kCopyConversionButton, gui::ev::Click, [](gui::Form& f) { CopyConversionResult(f); });
    r.on(forms::kConversionResultEdit, gui::ev::Changed, [](gui::Form& f) { followResult(f); });
}
