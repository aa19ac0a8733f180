#pragma once

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The toolbox's game-rule group: choosing a rule shows the value control that
// fits it, applying asks and sends "gamerule <name> <value>" to the server.
void OnGameRuleChosen(gui::Form& form);
void ApplyGameRule(gui::Form& form);
void InstallGameRuleHandlers(gui::EventRegistry& registry);
