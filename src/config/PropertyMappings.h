#pragma once

#include <QList>
#include <QString>

#include <optional>

// What the property editor's controls mean in server.properties.
//
// Each control stands for one key (PropertyControls(), in the order the
// editor is filled). A change handler reads its control into a plain value
// (an edit box's text, or a combo box's selection counted from 0, -1 for
// none), gets the value to write from PropertyValueForSelection (an edit
// box's text is written as it stands) and passes it to the document's
// SetPropertyValue with the control's key, search mode and marker; a
// selection without a value writes nothing. Loading goes the other way: the
// document's value of the key is an edit box's text, and
// SelectionForPropertyValue gives a combo box's selection (nothing: leave the
// selection as it is).
//
// Game mode and difficulty are written as names ("survival") or numbers ("0")
// as the format radios say; they are read in either form whatever the format.
// Switching the format rewrites the two values with PropertyValueInFormat.

// config.ini, section Properties, key Type: "0" English, "1" numeric.
enum class PropertiesFormat { English = 0, Numeric = 1 };

enum class PropertyControlKind {
    Text,        // an edit box: its content is the value
    GameMode,    // "生存", "创造", "冒险", "观察者"
    Difficulty,  // "和平", "简单", "普通", "困难"
    LevelType,   // "默认", "超平坦", "巨型生物群系"
    Switch,      // item 0 "启用", "生成" or "允许" is "true"; item 1 "禁用" or "禁止" is "false"
};

struct PropertyControl
{
    QString key;
    PropertyControlKind kind;
    int searchMode = 0;  // and marker: as the document's SetPropertyValue takes them
    QString marker;
};

// The 26 property controls, in the order the editor is filled from the file.
// The player limit (max-players) is among them, though its change handler
// belongs to the launch settings.
const QList<PropertyControl>& PropertyControls();

// The value a combo box's selection writes; nothing for a selection that has
// none (outside the items) and for an edit box.
std::optional<QString> PropertyValueForSelection(PropertyControlKind kind, int selection,
                                                 PropertiesFormat format);

// The selection a combo box takes for a value; nothing: leave it as it is.
// A switch is on only for exactly "true" (a missing key is off). Level types
// match exactly ("default" is none of them). A game mode or difficulty
// matches its name or its number; any other value leaves the English format
// as it is and gives the numeric format the number the text begins with, 0
// when it begins with none (a number outside the items leaves it as it is).
std::optional<int> SelectionForPropertyValue(PropertyControlKind kind, const QString& value,
                                             PropertiesFormat format);

// A game mode or difficulty value in the form `format` writes; nothing when
// it already has that form or is no known value (it is then left alone).
std::optional<QString> PropertyValueInFormat(PropertyControlKind kind, const QString& value,
                                             PropertiesFormat format);
