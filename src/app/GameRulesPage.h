#pragma once

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The toolbox's game-rule group: choosing a rule shows the value control that
// fits it, applying asks and sends "gamerule <name> <value>" to the server.
class GameRulesPage {
public:
    explicit GameRulesPage(gui::EventRegistry& registry);
    GameRulesPage(const GameRulesPage&) = delete;
    GameRulesPage& operator=(const GameRulesPage&) = delete;

    void attach(gui::Form& form);

    // The number box for a number rule (with its default put in), the on/off
    // box for every other item.
    void showValueControl();
    // Asks, and on Yes sends the rule as it stood when the question was asked.
    void applyRule();

private:
    gui::Form* form_ = nullptr;
};
