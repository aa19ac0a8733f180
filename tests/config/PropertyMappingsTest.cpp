// What the property editor's controls write and show.
#include "config/PropertyMappings.h"

#include "runtime/QtPrinters.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

using Kind = PropertyControlKind;
constexpr PropertiesFormat kEnglish = PropertiesFormat::English;
constexpr PropertiesFormat kNumeric = PropertiesFormat::Numeric;

// A selection is the index of the picked entry; -1 stands for no entry picked. An empty `written`
// means the control has nothing to write, which is not the same as writing an empty string.
struct WriteCase
{
    Kind kind;
    int selection;
    PropertiesFormat format;
    std::optional<QString> written;
};

TEST(PropertyMappingsTest, SelectionWritesItsValue)
{
    // The format matters for game mode and difficulty: entry 3 of the difficulty list writes
    // "hard" in English and "3" in numeric form. Level type writes its name in either format, so
    // entry 2 in numeric form still gives "LARGEBIOMES". With -1 the lists write nothing, but a
    // switch writes "false": 0 gives "true", and both 1 and -1 give "false".
    const WriteCase cases[] = {
        {Kind::GameMode, 0, kEnglish, u"survival"_s},
        {Kind::GameMode, 1, kEnglish, u"creative"_s},
        {Kind::GameMode, 2, kEnglish, u"adventure"_s},
        {Kind::GameMode, 3, kEnglish, u"spectator"_s},
        {Kind::GameMode, 1, kNumeric, u"1"_s},
        {Kind::GameMode, -1, kEnglish, std::nullopt},
        {Kind::GameMode, -1, kNumeric, std::nullopt},
        {Kind::GameMode, 4, kNumeric, std::nullopt},
        {Kind::Difficulty, 0, kEnglish, u"peaceful"_s},
        {Kind::Difficulty, 1, kEnglish, u"easy"_s},
        {Kind::Difficulty, 2, kEnglish, u"normal"_s},
        {Kind::Difficulty, 3, kEnglish, u"hard"_s},
        {Kind::Difficulty, 3, kNumeric, u"3"_s},
        {Kind::LevelType, 0, kEnglish, u"DEFAULT"_s},
        {Kind::LevelType, 1, kEnglish, u"FLAT"_s},
        {Kind::LevelType, 2, kNumeric, u"LARGEBIOMES"_s},
        {Kind::LevelType, 3, kEnglish, std::nullopt},
        {Kind::LevelType, -1, kEnglish, std::nullopt},
        {Kind::Switch, 0, kEnglish, u"true"_s},
        {Kind::Switch, 1, kNumeric, u"false"_s},
        {Kind::Switch, -1, kEnglish, u"false"_s},
        {Kind::Text, 0, kEnglish, std::nullopt},
    };
    // The rows have no names, so the message carries the kind, the selection and the format as
    // numbers to find the row by. EXPECT lets the remaining rows run after a mismatch.
    for (const WriteCase& c : cases) {
        EXPECT_EQ(PropertyValueForSelection(c.kind, c.selection, c.format), c.written)
            << int(c.kind) << ' ' << c.selection << ' ' << int(c.format);
    }
}

// The way back from a stored value to the entry to show; an empty `selection` means no entry fits.
struct ReadCase
{
    Kind kind;
    QString value;
    PropertiesFormat format;
    std::optional<int> selection;
};

TEST(PropertyMappingsTest, ValueGivesTheSelection)
{
    // Names match in exact case and in either format. A text that is no name is treated by format:
    // English leaves "Creative" and "" without a selection, while numeric reads the leading
    // number, so "1abc" gives 1, and "abc" and "" give 0. A number outside the list, such as 7 or
    // -1, selects nothing in numeric form. A switch selects 0 for exactly "true" and 1 for other
    // texts, "TRUE" and the empty one included.
    const ReadCase cases[] = {
        {Kind::GameMode, u"survival"_s, kEnglish, 0},
        {Kind::GameMode, u"spectator"_s, kEnglish, 3},
        {Kind::GameMode, u"Creative"_s, kEnglish, std::nullopt},
        {Kind::GameMode, u""_s, kEnglish, std::nullopt},
        {Kind::GameMode, u"2"_s, kEnglish, 2},
        {Kind::GameMode, u"survival"_s, kNumeric, 0},
        {Kind::GameMode, u"creative"_s, kNumeric, 1},
        {Kind::GameMode, u"3"_s, kNumeric, 3},
        {Kind::GameMode, u"2 "_s, kNumeric, 2},
        {Kind::GameMode, u"1abc"_s, kNumeric, 1},
        {Kind::GameMode, u"abc"_s, kNumeric, 0},
        {Kind::GameMode, u""_s, kNumeric, 0},
        {Kind::GameMode, u"7"_s, kNumeric, std::nullopt},
        {Kind::GameMode, u"-1"_s, kNumeric, std::nullopt},
        {Kind::Difficulty, u"easy"_s, kEnglish, 1},
        {Kind::Difficulty, u"hard"_s, kNumeric, 3},
        {Kind::Difficulty, u"peaceful"_s, kNumeric, 0},
        {Kind::Difficulty, u"EASY"_s, kEnglish, std::nullopt},
        {Kind::LevelType, u"FLAT"_s, kEnglish, 1},
        {Kind::LevelType, u"LARGEBIOMES"_s, kNumeric, 2},
        {Kind::LevelType, u"default"_s, kEnglish, std::nullopt},
        {Kind::LevelType, u"1"_s, kNumeric, std::nullopt},
        {Kind::Switch, u"true"_s, kEnglish, 0},
        {Kind::Switch, u"false"_s, kEnglish, 1},
        {Kind::Switch, u"TRUE"_s, kEnglish, 1},
        {Kind::Switch, u""_s, kNumeric, 1},
        {Kind::Text, u"x"_s, kEnglish, std::nullopt},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(SelectionForPropertyValue(c.kind, c.value, c.format), c.selection)
            << int(c.kind) << " \"" << c.value.toStdString() << "\" " << int(c.format);
    }
}

// The `format` is the one being switched to. An empty `converted` means there is nothing to
// change, so the stored text stays as it is.
struct ConvertCase
{
    Kind kind;
    QString value;
    PropertiesFormat format;
    std::optional<QString> converted;
};

TEST(PropertyMappingsTest, FormatSwitchConvertsKnownValues)
{
    // Conversion is stricter than selection. "1abc" selects entry 1 in numeric form, yet switching
    // to English does not turn it into "creative", and an empty value does not become "0". A value
    // already in the target format gives nothing as well: "0" to numeric, "creative" to English.
    // Level types and switches have one spelling, so they are not converted.
    const ConvertCase cases[] = {
        {Kind::GameMode, u"survival"_s, kNumeric, u"0"_s},
        {Kind::GameMode, u"spectator"_s, kNumeric, u"3"_s},
        {Kind::GameMode, u"2"_s, kEnglish, u"adventure"_s},
        {Kind::GameMode, u"0"_s, kNumeric, std::nullopt},
        {Kind::GameMode, u"creative"_s, kEnglish, std::nullopt},
        {Kind::GameMode, u"4"_s, kEnglish, std::nullopt},
        {Kind::GameMode, u"1abc"_s, kEnglish, std::nullopt},
        {Kind::GameMode, u""_s, kNumeric, std::nullopt},
        {Kind::Difficulty, u"easy"_s, kNumeric, u"1"_s},
        {Kind::Difficulty, u"3"_s, kEnglish, u"hard"_s},
        {Kind::Difficulty, u"Hard"_s, kNumeric, std::nullopt},
        {Kind::LevelType, u"FLAT"_s, kNumeric, std::nullopt},
        {Kind::Switch, u"true"_s, kNumeric, std::nullopt},
    };
    for (const ConvertCase& c : cases) {
        EXPECT_EQ(PropertyValueInFormat(c.kind, c.value, c.format), c.converted)
            << int(c.kind) << " \"" << c.value.toStdString() << "\" " << int(c.format);
    }
}

TEST(PropertyMappingsTest, ControlsComeInTheOrderTheEditorIsFilled)
{
    const QStringList keys{
        u"level-seed"_s, u"server-port"_s, u"spawn-protection"_s, u"level-name"_s, u"max-world-size"_s,
        u"max-players"_s, u"max-build-height"_s, u"motd"_s, u"gamemode"_s, u"difficulty"_s, u"level-type"_s,
        u"allow-flight"_s, u"spawn-animals"_s, u"spawn-monsters"_s, u"spawn-npcs"_s, u"generate-structures"_s,
        u"allow-nether"_s, u"pvp"_s, u"hardcore"_s, u"online-mode"_s, u"white-list"_s,
        u"enable-command-block"_s, u"announce-player-achievements"_s, u"rcon.port"_s, u"rcon.password"_s,
        u"enable-rcon"_s};
    QStringList listed;
    // Search mode 1 belongs to game mode alone, because its key is also the tail of
    // "force-gamemode". Checking it in both directions catches another control that picks the mode
    // up.
    for (const PropertyControl& control : PropertyControls()) {
        listed << control.key;
        EXPECT_EQ(control.searchMode == 1, control.key == u"gamemode"_s) << control.key.toStdString();
    }
    EXPECT_EQ(listed, keys);
    // Index 8 is the ninth key of the list above, so moving a control ahead of "gamemode" means
    // changing this index too.
    const PropertyControl& gameMode = PropertyControls()[8];
    EXPECT_EQ(gameMode.kind, Kind::GameMode);
    EXPECT_EQ(gameMode.marker, u"force-gamemode"_s);
}

} // namespace
