#include "app/GameRulesTool.h"

#include "app/ServerCommands.h"
#include "config/GameRules.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/Interaction.h"
#include "gui/ShownText.h"
#include "gui/UnitEvent.h"
#include "gui/widgets/FormWindow.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The selected item's text; empty when nothing is selected.
QString chosenItem(gui::Form& f)
{
    QComboBox* list = f[forms::kGameRuleList];
    return list->currentIndex() < 0 ? QString() : list->currentText();
}

} // namespace

void OnGameRuleChosen(gui::Form& f)
{
    const GameRuleItem item = GameRuleForItem(chosenItem(f));
    const bool number = item.kind == GameRuleKind::Number;
    QLineEdit* numberBox = f[forms::kGameRuleNumberEdit];
    if (number)
        gui::showFromStart(numberBox, item.numberDefault);
    numberBox->setVisible(number);
    f[forms::kGameRuleSwitch]->setVisible(!number);
}

void ApplyGameRule(gui::Form& f)
{
    const std::optional<GameRuleApplication> rule = PrepareGameRule(
        chosenItem(f), f[forms::kGameRuleSwitch]->currentIndex(), f[forms::kGameRuleNumberEdit]->text());
    if (!rule)
        return;
    const gui::MsgResult answer = gui::messageBox(
        {f.window(), rule->question, kGameRuleQuestionTitle, gui::MsgButtons::YesNo, gui::MsgIcon::Warning});
    if (answer == gui::MsgResult::Yes)
        SendServerCommand(rule->command);
}

void InstallGameRuleHandlers(gui::EventRegistry& r)
{
    r.on(forms::kGameRuleList, gui::ev::Changed, [](gui::Form& f) { OnGameRuleChosen(f); });
    r.on(forms::kApplyGameRuleButton, gui::ev::Click, [](gui::Form& f) { ApplyGameRule(f); });
}
