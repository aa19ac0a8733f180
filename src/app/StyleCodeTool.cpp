/*
 * Offers the style-code actions as free functions that keep no state: the form comes in with each
 * event, and the selected prefix is read from it each time. InstallStyleCodeHandlers binds the
 * controls to these functions, matching buttons and swatches to codes by table position.
 */
#include "app/StyleCodeTool.h"

#include "app/Clipboard.h"
#include "config/StyleCodes.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <iterator>

namespace {
int selectedPrefix(gui::Form& form)
{
    const QComboBox* box = form[forms::kStylePrefixCombo];
    // -1 covers a missing box and is also Qt's index when nothing is selected.
    return box ? box->currentIndex() : -1;
}
} // namespace

void CopyStyleCode(gui::Form& form, QChar code)
{
    CopyTextToClipboard(StyleCodeText(selectedPrefix(form), code));
}

void CopyStylePrefix(gui::Form& form)
{
    // An index without a prefix text leaves the clipboard as it was.
    if (const std::optional<QString> prefix = StylePrefixText(selectedPrefix(form)))
        CopyTextToClipboard(*prefix);
}

void ShowStylePrefix(gui::Form& form)
{
    const std::optional<QString> caption = StylePrefixCaption(selectedPrefix(form));
    QPushButton* button = form[forms::kStylePrefixButton];
    // An index without a caption keeps the button's current text.
    if (caption && button)
        button->setText(*caption);
}

void InstallStyleCodeHandlers(gui::EventRegistry& r)
{
    r.on(forms::kStylePrefixCombo, gui::ev::Changed, [](gui::Form& f) { ShowStylePrefix(f); });
    r.on(forms::kStylePrefixButton, gui::ev::Click, [](gui::Form& f) { CopyStylePrefix(f); });
    // One counter indexes both tables in each loop below, so unequal lengths must not compile.
    static_assert(std::size(forms::kStyleFormatButtons) == kStyleFormatCodes.size());
    static_assert(std::size(forms::kStyleSwatches) == kStyleColourCodes.size());
    for (size_t i = 0; i < kStyleFormatCodes.size(); ++i) {
        const QChar code = kStyleFormatCodes[i].code;
        r.on(forms::kStyleFormatButtons[i], gui::ev::Click, [code](gui::Form& f) { CopyStyleCode(f, code); });
    }
    // A swatch copies when the left button comes up over it: a press that is
    // dragged off the swatch before the release copies nothing.
    for (size_t i = 0; i < kStyleColourCodes.size(); ++i) {
        const QChar code = kStyleColourCodes[i].code;
        const gui::LabelRef swatch = forms::kStyleSwatches[i];
        // This handler takes the whole event, not just the form, because it needs the release
        // position.
        r.on(swatch, gui::ev::LeftUp, gui::EventRegistry::Handler([code, swatch](gui::UnitEvent& e) {
            // An event without a form copies nothing; past this test, e.form can be dereferenced.
            const QLabel* label = e.form ? (*e.form)[swatch] : nullptr;
            if (label && label->rect().contains(e.position))
                CopyStyleCode(*e.form, code);
        }));
    }
}
