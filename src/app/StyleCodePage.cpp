/*
 * Copies style codes to the clipboard and keeps the prefix button's caption in step with the
 * prefix box. The constructor ties each button and swatch to its code by position in parallel
 * tables. The handlers look up the selected prefix at the time of the event, and before attach
 * they find no form and change nothing.
 */
#include "app/StyleCodePage.h"

#include "app/Clipboard.h"
#include "config/StyleCodes.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <iterator>

StyleCodePage::StyleCodePage(gui::EventRegistry& r)
{
    r.on(forms::kStylePrefixCombo, gui::ev::Changed, [this] { showStylePrefix(); });
    r.on(forms::kStylePrefixButton, gui::ev::Click, [this] { copyStylePrefix(); });
    // The loops below index both tables with one counter, so a length mismatch has to stop the
    // build.
    static_assert(std::size(forms::kStyleFormatButtons) == kStyleFormatCodes.size());
    static_assert(std::size(forms::kStyleSwatches) == kStyleColourCodes.size());
    for (size_t i = 0; i < kStyleFormatCodes.size(); ++i) {
        // Captured by value, since the handler runs long after the loop has ended.
        const QChar code = kStyleFormatCodes[i].code;
        r.on(forms::kStyleFormatButtons[i], gui::ev::Click, [this, code] { copyStyleCode(code); });
    }
    // A swatch copies when the left button comes up over it: a press that is
    // dragged off the swatch before the release copies nothing.
    for (size_t i = 0; i < kStyleColourCodes.size(); ++i) {
        const QChar code = kStyleColourCodes[i].code;
        const gui::LabelRef swatch = forms::kStyleSwatches[i];
        const auto copyOnRelease = [this, code, swatch](gui::UnitEvent& e) {
            const QLabel* label = form_ ? (*form_)[swatch] : nullptr;
            // The label's rect starts at 0,0, so the release position is tested in the label's own
            // coordinates.
            if (label && label->rect().contains(e.position))
                copyStyleCode(code);
        };
        r.on(swatch, gui::ev::LeftUp, gui::EventRegistry::Handler(copyOnRelease));
    }
}

void StyleCodePage::attach(gui::Form& form)
{
    form_ = &form;
}

int StyleCodePage::selectedPrefix() const
{
    const QComboBox* box = form_ ? (*form_)[forms::kStylePrefixCombo] : nullptr;
    // -1 stands for no form or no box, and is also Qt's index for no selection.
    return box ? box->currentIndex() : -1;
}

void StyleCodePage::copyStyleCode(QChar code)
{
    if (form_)
        CopyTextToClipboard(StyleCodeText(selectedPrefix(), code));
}

void StyleCodePage::copyStylePrefix()
{
    // Without a text for the selected prefix, the clipboard keeps its content.
    if (const std::optional<QString> prefix = StylePrefixText(selectedPrefix()))
        CopyTextToClipboard(*prefix);
}

void StyleCodePage::showStylePrefix()
{
    const std::optional<QString> caption = StylePrefixCaption(selectedPrefix());
    QPushButton* button = form_ ? (*form_)[forms::kStylePrefixButton] : nullptr;
    if (caption && button)
        button->setText(*caption);
}
