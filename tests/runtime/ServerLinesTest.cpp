// What a console line says about the run, line by line.
#include "runtime/ServerLines.h"

#include "runtime/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct LineCase {
    // Becomes part of the test's name through the lambda at the end of the suite, so it must be
    // unique and hold only letters and digits: GoogleTest accepts no spaces or dashes there.
    const char* name;
    QString line;
    ServerLineKind kind;
    std::optional<QString> version;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// LineCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClassifyServerLineTest : public ::testing::TestWithParam<LineCase> {};

// Kind and version are checked apart, as a Plain line may still carry a version: the start-up line
// gives Plain together with 1.20.1.
TEST_P(ClassifyServerLineTest, SaysWhatTheTableSays)
{
    const ServerLine said = ClassifyServerLine(GetParam().line);
    EXPECT_EQ(said.kind, GetParam().kind);
    EXPECT_EQ(said.version, GetParam().version);
}

// The whole text counts as the marker: the table also has a line with its first sentence alone,
// which must stay Plain.
const QString kEula = u"You need to agree to the EULA in order to run the server. Go to eula.txt for more info."_s;
const QString kPort = u"Perhaps a server is already running on that port?"_s;

// Lines holding two markers fix which one wins: Online over PortTaken, and PortTaken over
// EulaRequired. The latter case puts the EULA text first, so the winner is not simply the marker
// met first. The empty first argument leaves the suite without a name prefix.
INSTANTIATE_TEST_SUITE_P(
    , ClassifyServerLineTest,
    ::testing::Values(
        LineCase{"Done", u"[12:00:01] [Server thread/INFO]: Done (1.234s)! For help, type \"help\""_s,
                 ServerLineKind::Online, std::nullopt},
        LineCase{"DoneInAnOlderLayout", u"[12:00:01 INFO]: Done (12.5s)! For help, type \"help\" or \"?\""_s,
                 ServerLineKind::Online, std::nullopt},
        LineCase{"DoneWithoutItsBracketIsNothing", u"[12:00:01] [Server thread/INFO]: Done loading"_s,
                 ServerLineKind::Plain, std::nullopt},
        LineCase{"MarkersAreCaseSensitive", u"done (1.2s)!"_s, ServerLineKind::Plain, std::nullopt},
        LineCase{"PortTaken", u"[12:00:00] [Server thread/WARN]: "_s + kPort, ServerLineKind::PortTaken,
                 std::nullopt},
        LineCase{"BindFailureAloneIsNothing", u"[12:00:00] [Server thread/WARN]: **** FAILED TO BIND TO PORT!"_s,
                 ServerLineKind::Plain, std::nullopt},
        LineCase{"Eula", u"[12:00:00] [main/INFO]: "_s + kEula, ServerLineKind::EulaRequired, std::nullopt},
        LineCase{"HalfTheEulaSentenceIsNothing",
                 u"[12:00:00] [main/INFO]: You need to agree to the EULA in order to run the server."_s,
                 ServerLineKind::Plain, std::nullopt},
        LineCase{"OnlineBeforePortTaken", u"Done ( "_s + kPort, ServerLineKind::Online, std::nullopt},
        LineCase{"PortTakenBeforeEula", kEula + u" "_s + kPort, ServerLineKind::PortTaken, std::nullopt},
        LineCase{"StartUpLineNamesTheVersion",
                 u"[12:00:00] [Server thread/INFO]: Starting minecraft server version 1.20.1"_s,
                 ServerLineKind::Plain, u"1.20.1"_s},
        LineCase{"NoVersionIsReadFromAnOnlineLine",
                 u"]: Starting minecraft server version 1.20.1 Done ("_s, ServerLineKind::Online, std::nullopt},
        LineCase{"PlainLine", u"[12:00:00] [Server thread/INFO]: Preparing level \"world\""_s,
                 ServerLineKind::Plain, std::nullopt},
        LineCase{"EmptyLine", u""_s, ServerLineKind::Plain, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
