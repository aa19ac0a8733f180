/*
 * Translates between the property editor's controls and the texts in server.properties. One list
 * of names per control kind serves both directions, with the combo box selection as the index into
 * it. Game mode and difficulty can also be written as that index, and PropertyValueInFormat()
 * converts between the two forms by finding the index and writing it again.
 */
#include "config/PropertyMappings.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

using Kind = PropertyControlKind;

// The order of each list must match the items of its combo box, since a selection is used directly
// as an index. Edit boxes get an empty list, so no selection is ever in range for them.
const QStringList& valueNames(Kind kind)
{
    static const QStringList gameModes{u"survival"_s, u"creative"_s, u"adventure"_s, u"spectator"_s};
    static const QStringList difficulties{u"peaceful"_s, u"easy"_s, u"normal"_s, u"hard"_s};
    static const QStringList levelTypes{u"DEFAULT"_s, u"FLAT"_s, u"LARGEBIOMES"_s};
    static const QStringList switches{u"true"_s, u"false"_s};
    static const QStringList none;
    switch (kind) {
    case Kind::GameMode:
        return gameModes;
    case Kind::Difficulty:
        return difficulties;
    case Kind::LevelType:
        return levelTypes;
    case Kind::Switch:
        return switches;
    case Kind::Text:
        break;
    }
    return none;
}

bool writtenAsNumber(Kind kind, PropertiesFormat format)
{
    // Level types and switches keep their names in the numeric format too.
    return (kind == Kind::GameMode || kind == Kind::Difficulty) && format == PropertiesFormat::Numeric;
}

// A game mode or difficulty by its name or its one-digit number.
std::optional<int> knownIndex(Kind kind, const QString& value)
{
    const QStringList& names = valueNames(kind);
    if (const qsizetype at = names.indexOf(value); at >= 0)
        return int(at);
    // The digit must be below the number of names: with four difficulties "2" gives 2 (normal),
    // while "4" and "02" are not known.
    if (value.size() == 1 && value[0] >= u'0' && value[0].unicode() < u'0' + names.size())
        return value[0].unicode() - u'0';
    return std::nullopt;
}

// The number a text begins with as C's atoi reads it (blanks and a sign
// first), 0 when it begins with none.
long long leadingNumber(const QString& value)
{
    qsizetype begin = 0;
    while (begin < value.size() && (value[begin] == u' ' || value[begin] == u'\t'))
        ++begin;
    qsizetype end = begin;
    if (end < value.size() && (value[end] == u'-' || value[end] == u'+'))
        ++end;
    // The limit of 18 characters, sign included, keeps the number within long long.
    while (end < value.size() && end - begin < 18 && value[end] >= u'0' && value[end] <= u'9')
        ++end;
    // With no digits, as in "abc" or "-", the conversion fails and gives 0; "12x" gives 12.
    return value.mid(begin, end - begin).toLongLong();
}

} // namespace

const QList<PropertyControl>& PropertyControls()
{
    // The fields after the kind are the search mode and marker; entries without them use mode 0
    // and no marker.
    static const QList<PropertyControl> controls{
        {u"level-seed"_s, Kind::Text},
        {u"server-port"_s, Kind::Text},
        {u"spawn-protection"_s, Kind::Text},
        {u"level-name"_s, Kind::Text},
        {u"max-world-size"_s, Kind::Text},
        {u"max-players"_s, Kind::Text},
        {u"max-build-height"_s, Kind::Text},
        {u"motd"_s, Kind::Text},
        {u"gamemode"_s, Kind::GameMode, 1, u"force-gamemode"_s},
        {u"difficulty"_s, Kind::Difficulty},
        {u"level-type"_s, Kind::LevelType},
        {u"allow-flight"_s, Kind::Switch},
        {u"spawn-animals"_s, Kind::Switch},
        {u"spawn-monsters"_s, Kind::Switch},
        {u"spawn-npcs"_s, Kind::Switch},
        {u"generate-structures"_s, Kind::Switch},
        {u"allow-nether"_s, Kind::Switch},
        {u"pvp"_s, Kind::Switch},
        {u"hardcore"_s, Kind::Switch},
        {u"online-mode"_s, Kind::Switch},
        {u"white-list"_s, Kind::Switch},
        {u"enable-command-block"_s, Kind::Switch},
        {u"announce-player-achievements"_s, Kind::Switch},
        {u"rcon.port"_s, Kind::Text},
        {u"rcon.password"_s, Kind::Text},
        {u"enable-rcon"_s, Kind::Switch},
    };
    return controls;
}

std::optional<QString> PropertyValueForSelection(PropertyControlKind kind, int selection,
                                                 PropertiesFormat format)
{
    const QStringList& names = valueNames(kind);
    // Switches are settled before the range check, so a selection of -1 writes "false" where the
    // other kinds write nothing.
    if (kind == Kind::Switch)
        return names[selection == 0 ? 0 : 1];
    if (selection < 0 || selection >= names.size())
        return std::nullopt;
    if (writtenAsNumber(kind, format))
        return QString::number(selection);
    return names[selection];
}

std::optional<int> SelectionForPropertyValue(PropertyControlKind kind, const QString& value,
                                             PropertiesFormat format)
{
    switch (kind) {
    case Kind::Text:
        return std::nullopt;
    case Kind::Switch:
        // A switch always gets a selection, so an empty or unknown value shows as off.
        return value == u"true"_s ? 0 : 1;
    case Kind::LevelType:
        if (const qsizetype at = valueNames(kind).indexOf(value); at >= 0)
            return int(at);
        return std::nullopt;
    case Kind::GameMode:
    case Kind::Difficulty:
        break;
    }
    // Tried first in both formats, so a file with names still loads when the numeric format is
    // chosen, and the other way round.
    if (const std::optional<int> known = knownIndex(kind, value))
        return known;
    if (format == PropertiesFormat::English)
        return std::nullopt;
    // Only the numeric format gets here. For a game mode, "03" gives 3, "abc" gives 0, and "7" or
    // "-1" leaves the selection alone.
    const long long number = leadingNumber(value);
    if (number < 0 || number >= valueNames(kind).size())
        return std::nullopt;
    return int(number);
}

std::optional<QString> PropertyValueInFormat(PropertyControlKind kind, const QString& value,
                                             PropertiesFormat format)
{
    if (kind != Kind::GameMode && kind != Kind::Difficulty)
        return std::nullopt;
    // The strict lookup is used here, not the lenient reading of leading numbers, so an unknown
    // value such as "abc" is never rewritten as the first item.
    const std::optional<int> index = knownIndex(kind, value);
    if (!index)
        return std::nullopt;
    const std::optional<QString> converted = PropertyValueForSelection(kind, *index, format);
    // In the numeric format "creative" becomes "1", while "1" converts to itself and gives
    // nothing, so the caller has no change to write.
    if (converted == value)
        return std::nullopt;
    return converted;
}
