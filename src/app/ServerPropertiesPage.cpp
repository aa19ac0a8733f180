#include "app/ServerPropertiesPage.h"

#include "app/RunControls.h"
#include "app/ServerIconControls.h"
#include "app/SettingWrites.h"
#include "config/PropertyMappings.h"
#include "config/ServerPropertiesDocument.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/ShownText.h"
#include "gui/UnitEvent.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct KeyUnit {
    QStringView key;
    PropertyUnit unit;
};

// In the order of PropertyControls().
const KeyUnit kKeyUnits[] = {
    {u"level-seed", forms::kSeedEdit},
    {u"server-port", forms::kServerPortEdit},
    {u"spawn-protection", forms::kSpawnProtectionEdit},
    {u"level-name", forms::kLevelNameEdit},
    {u"max-world-size", forms::kWorldSizeEdit},
    {u"max-players", forms::kPlayerLimitEdit},
    {u"max-build-height", forms::kBuildHeightEdit},
    {u"motd", forms::kMotdEdit},
    {u"gamemode", forms::kGameModeCombo},
    {u"difficulty", forms::kDifficultyCombo},
    {u"level-type", forms::kLevelTypeCombo},
    {u"allow-flight", forms::kAllowFlightCombo},
    {u"spawn-animals", forms::kSpawnAnimalsCombo},
    {u"spawn-monsters", forms::kSpawnMonstersCombo},
    {u"spawn-npcs", forms::kSpawnNpcsCombo},
    {u"generate-structures", forms::kStructuresCombo},
    {u"allow-nether", forms::kNetherCombo},
    {u"pvp", forms::kPvpCombo},
    {u"hardcore", forms::kHardcoreCombo},
    {u"online-mode", forms::kOnlineModeCombo},
    {u"white-list", forms::kWhiteListCombo},
    {u"enable-command-block", forms::kCommandBlockCombo},
    {u"announce-player-achievements", forms::kAchievementsCombo},
    {u"rcon.port", forms::kRconPortEdit},
    {u"rcon.password", forms::kRconPasswordEdit},
    {u"enable-rcon", forms::kRconStateCombo},
};

QLineEdit* editOf(gui::Form& f, const PropertyControl& control)
{
    const PropertyUnit* unit = PropertyUnitOf(control.key);
    const gui::EditRef* edit = unit ? std::get_if<gui::EditRef>(unit) : nullptr;
    return edit ? f[*edit] : nullptr;
}

QComboBox* comboOf(gui::Form& f, const PropertyControl& control)
{
    const PropertyUnit* unit = PropertyUnitOf(control.key);
    const gui::ComboRef* combo = unit ? std::get_if<gui::ComboRef>(unit) : nullptr;
    return combo ? f[*combo] : nullptr;
}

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
        if (QLineEdit* edit = editOf(f, control))
            gui::showFromStart(edit, value);
        return;
    }
    if (followsFormat(control.kind) && !format)
        return;
    const std::optional<int> selection =
        SelectionForPropertyValue(control.kind, value, format.value_or(PropertiesFormat::English));
    QComboBox* combo = comboOf(f, control);
    if (selection && combo)
        combo->setCurrentIndex(*selection);
}

// The value a control's current state writes; nothing when it has none.
std::optional<QString> controlValue(gui::Form& f, const PropertyControl& control)
{
    if (control.kind == PropertyControlKind::Text) {
        const QLineEdit* edit = editOf(f, control);
        return edit ? std::optional<QString>(edit->text()) : std::nullopt;
    }
    const std::optional<PropertiesFormat> format = checkedFormat(f);
    const QComboBox* combo = comboOf(f, control);
    if ((followsFormat(control.kind) && !format) || !combo)
        return std::nullopt;
    return PropertyValueForSelection(control.kind, combo->currentIndex(), format.value_or(PropertiesFormat::English));
}

} // namespace

const PropertyUnit* PropertyUnitOf(QStringView key)
{
    for (const KeyUnit& entry : kKeyUnits)
        if (entry.key == key)
            return &entry.unit;
    return nullptr;
}

void LoadServerProperties(gui::Form& f)
{
    ShowServerIconState();
    ServerPropertiesDocument& document = SharedServerProperties();
    if (const QString error = document.Load(); !error.isEmpty()) {
        ShowStatusWarning(error);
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
        ShowStatusWarning(error);
    return error.isEmpty();
}

ServerPropertiesPage::ServerPropertiesPage(gui::EventRegistry& r)
{
    for (const PropertyControl& control : PropertyControls()) {
        const PropertyUnit* unit = PropertyUnitOf(control.key);
        if (!unit)
            continue;
        std::visit(
            [this, &r, &control](auto ref) {
                if (ref.text() == forms::kPlayerLimitEdit.text())
                    return;  // the launch settings' own handler
                r.on(ref, gui::ev::Changed, [this, control] { controlChanged(control); });
            },
            *unit);
    }
    r.on(forms::kShowRconPasswordButton, gui::ev::Click, [this] { toggleRconPassword(); });
    r.on(forms::kEnglishFormatRadio, gui::ev::Click, [this] { chooseFormat(PropertiesFormat::English); });
    r.on(forms::kNumberFormatRadio, gui::ev::Click, [this] { chooseFormat(PropertiesFormat::Numeric); });
}

void ServerPropertiesPage::attach(gui::Form& form)
{
    form_ = &form;
}

void ServerPropertiesPage::controlChanged(const PropertyControl& control)
{
    if (!form_)
        return;
    if (const std::optional<QString> value = controlValue(*form_, control))
        SaveServerProperty(control.key, *value, control.searchMode, control.marker);
}

// The format radios: the choice goes to config.ini, and the game mode and
// difficulty of the file are rewritten in the chosen form (a value that is
// neither a name nor a number of the list stays as it is).
void ServerPropertiesPage::chooseFormat(PropertiesFormat format)
{
    WriteSetting(setting::kPropertiesFormat, format);
    ServerPropertiesDocument& document = SharedServerProperties();
    // The file as it stands now: the server may have rewritten it.
    if (const QString error = document.Load(); !error.isEmpty()) {
        ShowStatusWarning(error);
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

void ServerPropertiesPage::toggleRconPassword()
{
    if (!form_)
        return;
    QLineEdit* box = (*form_)[forms::kRconPasswordEdit];
    const bool masked = box->echoMode() == QLineEdit::Password;
    box->setEchoMode(masked ? QLineEdit::Normal : QLineEdit::Password);
    (*form_)[forms::kShowRconPasswordButton]->setText(masked ? u"隐藏"_s : u"查看"_s);
}

