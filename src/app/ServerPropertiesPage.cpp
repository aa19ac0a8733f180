#include "app/ServerPropertiesPage.h"

#include "app/RunControls.h"
#include "app/ServerIconControls.h"
#include "app/Settings.h"
#include "config/PropertyMappings.h"
#include "config/ServerPropertiesDocument.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/UnitEvent.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The format the radios stand at; nothing when neither is checked.
std::optional<PropertiesFormat> checkedFormat(gui::Form& f)
{
    if (f[forms::kEnglishFormatRadio]->isChecked())
        return PropertiesFormat::English;
    if (f[forms::kNumberFormatRadio]->isChecked())
        return PropertiesFormat::Numeric;
    return std::nullopt;
}

bool followsFormat(PropertyControlKind kind)
{
    return kind == PropertyControlKind::GameMode || kind == PropertyControlKind::Difficulty;
}

void fillControl(gui::Form& f, const PropertyControl& control, const QString& value,
                 std::optional<PropertiesFormat> format)
{
    if (control.kind == PropertyControlKind::Text) {
        f.edit(control.unit)->setText(value);
        return;
    }
    if (followsFormat(control.kind) && !format)
        return;
    const std::optional<int> selection =
        SelectionForPropertyValue(control.kind, value, format.value_or(PropertiesFormat::English));
    if (selection)
        f.combo(control.unit)->setCurrentIndex(*selection);
}

// The value a control's current state writes; nothing when it has none.
std::optional<QString> controlValue(gui::Form& f, const PropertyControl& control)
{
    if (control.kind == PropertyControlKind::Text)
        return f.edit(control.unit)->text();
    const std::optional<PropertiesFormat> format = checkedFormat(f);
    if (followsFormat(control.kind) && !format)
        return std::nullopt;
    return PropertyValueForSelection(control.kind, f.combo(control.unit)->currentIndex(),
                                     format.value_or(PropertiesFormat::English));
}

void onControlChanged(gui::Form& f, const PropertyControl& control)
{
    if (const std::optional<QString> value = controlValue(f, control))
        SaveServerProperty(control.key, *value, control.searchMode, control.marker);
}

// The format radios: the choice goes to config.ini, and the game mode and
// difficulty of the file are rewritten in the chosen form (a value that is
// neither a name nor a number of the list stays as it is).
void chooseFormat(PropertiesFormat format)
{
    WriteSetting(setting::kPropertiesFormat, format);
    ServerPropertiesDocument& document = SharedServerProperties();
    // The file as it stands now: the server may have rewritten it.
    if (const QString error = document.Load(); !error.isEmpty()) {
        ShowStatusMessage(error);
        return;
    }
    for (const PropertyControl& control : PropertyControls()) {
        if (!followsFormat(control.kind))
            continue;
        const QString value = document.ReadPropertyValue(control.key, control.searchMode, control.marker);
        if (const std::optional<QString> converted = PropertyValueInFormat(control.kind, value, format)) {
            if (!SaveServerProperty(control.key, *converted, control.searchMode, control.marker))
                return;
        }
    }
}

void toggleRconPassword(gui::Form& f)
{
    QLineEdit* box = f[forms::kRconPasswordEdit];
    const bool masked = box->echoMode() == QLineEdit::Password;
    box->setEchoMode(masked ? QLineEdit::Normal : QLineEdit::Password);
    f[forms::kShowRconPasswordButton]->setText(masked ? u"隐藏"_s : u"查看"_s);
}

} // namespace

void LoadServerProperties(gui::Form& f)
{
    ShowServerIconState(f);
    ServerPropertiesDocument& document = SharedServerProperties();
    if (const QString error = document.Load(); !error.isEmpty()) {
        ShowStatusMessage(error);
        return;
    }
    const std::optional<PropertiesFormat> format = checkedFormat(f);
    for (const PropertyControl& control : PropertyControls())
        fillControl(f, control, document.ReadPropertyValue(control.key, control.searchMode, control.marker), format);
}

bool SaveServerProperty(const QString& key, const QString& value, int mode, const QString& marker)
{
    const QString error = SharedServerProperties().SetPropertyValue(key, value, mode, marker);
    if (!error.isEmpty())
        ShowStatusMessage(error);
    return error.isEmpty();
}

void InstallServerPropertiesHandlers(gui::EventRegistry& r)
{
    for (const PropertyControl& control : PropertyControls()) {
        if (control.unit == forms::kPlayerLimitEdit.text())
            continue;  // the launch settings' own handler
        r.on(control.unit, gui::ev::Changed, [control](gui::Form& f) { onControlChanged(f, control); });
    }
    r.on(forms::kShowRconPasswordButton, gui::ev::Click, [](gui::Form& f) { toggleRconPassword(f); });
    r.on(forms::kEnglishFormatRadio, gui::ev::Click, [] { chooseFormat(PropertiesFormat::English); });
    r.on(forms::kNumberFormatRadio, gui::ev::Click, [] { chooseFormat(PropertiesFormat::Numeric); });
}
