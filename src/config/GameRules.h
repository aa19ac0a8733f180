#pragma once

#include <QList>
#include <QString>

#include <optional>

// The game-rule tool: a fixed list of rules (with group headings between
// them), each applied to the running server as "gamerule <name> <value>".
// Rules are found by the list item's text, exactly as shown.
//
// A handler of the rule list calls GameRuleForItem with the selected item's
// text: a number rule shows the number box with its default put in, every
// other item (headings too) the on/off combo with its selection kept. The
// apply handler calls PrepareGameRule; when it gives something, it asks the
// question (Yes/No, warning icon, title kGameRuleQuestionTitle) and on Yes
// sends the command.

enum class GameRuleKind {
    Heading,  // a group heading, or a text that is no item of the list
    Switch,   // on/off: "true" or "false"
    Number,   // a whole number
};

struct GameRuleItem
{
    QString text;           // the list item: "[version] description : default"
    GameRuleKind kind;
    QString rule;           // the game's rule name; empty for a heading
    QString numberDefault;  // what the number box is set to; number rules only
};

// The 38 items of the rule list, in its order.
const QList<GameRuleItem>& GameRuleItems();

// The item with this text; a heading item for a text that is none of them
// (no selection).
GameRuleItem GameRuleForItem(const QString& itemText);

struct GameRuleApplication
{
    QString question;
    QString command;
};

// The question and command for applying the item: the value is "true" for
// selection 0 of the on/off combo and "false" otherwise, or the number box's
// text for a number rule. Nothing for a heading or no selection, and nothing
// when the number box holds anything but digits. An empty number box sends
// the rule name and a space (the server then tells the rule's value).
std::optional<GameRuleApplication> PrepareGameRule(const QString& itemText, int switchSelection,
                                                   const QString& numberText);

inline const QString kGameRuleQuestionTitle = QStringLiteral(u"提示");
