#include "app/GameRulesPage.h"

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

GameRulesPage::GameRulesPage(gui::EventRegistry& r)
{
    r.on(forms::kGameRuleList, gui::ev::Changed, [this] { showValueControl(); });
    r.on(forms::kApplyGameRuleButton, gui::ev::Click, [this] { applyRule(); });
}

void GameRulesPage::attach(gui::Form& form)
{
    form_ = &form;
}

namespace {

// The selected item's text; empty when nothing is selected.
QString chosenItem(const gui::Form& f)
{
    const QComboBox* list = f[forms::kGameRuleList];
    return list->currentIndex() < 0 ? QString() : list->currentText();
}

} // namespace

void GameRulesPage::showValueControl()
{
    if (!form_)
        return;
    gui::Form& f = *form_;
    const GameRuleItem item = GameRuleForItem(chosenItem(f));
    const bool number = item.kind == GameRuleKind::Number;
    QLineEdit* numberBox = f[forms::kGameRuleNumberEdit];
    if (number)
        gui::showFromStart(numberBox, item.numberDefault);
    numberBox->setVisible(number);
    f[forms::kGameRuleSwitch]->setVisible(!number);
}

void GameRulesPage::applyRule()
{
    if (!form_)
        return;
    gui::Form& f = *form_;
    // The command is made before the question, so Yes sends what the question
    // named, whatever changed while it was open. Like every command it goes to
    // the server running when it is sent, and is lost when none runs.
    const std::optional<GameRuleApplication> rule = PrepareGameRule(
        chosenItem(f), f[forms::kGameRuleSwitch]->currentIndex(), f[forms::kGameRuleNumberEdit]->text());
    if (!rule)
        return;
    const gui::MsgResult answer = gui::messageBox(
        {f.window(), rule->question, kGameRuleQuestionTitle, gui::MsgButtons::YesNo, gui::MsgIcon::Warning});
    if (answer == gui::MsgResult::Yes)
        SendServerCommand(rule->command);
}
