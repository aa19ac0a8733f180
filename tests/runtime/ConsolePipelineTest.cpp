// Lines through every rule of the console, in order: what they say about the
// run and its players, where it is said, and how they are shown.
#include "runtime/ConsolePipeline.h"

#include "runtime/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using Kind = ConsoleEvent::Kind;

// GoogleTest looks PrintTo up in the namespace of the argument's type, so this one stays at global
// scope with ConsoleEvent. Inside the unnamed namespace below it would not be found, and a failed
// comparison would lose this readable form.
void PrintTo(const ConsoleEvent& e, std::ostream* os)
{
    *os << "{kind " << int(e.kind) << ", line " << e.line << ", \"" << e.text.toStdString() << "\", " << e.count
        << '}';
}

namespace {

const QString kVersionLine = u"[12:00:00] [Server thread/INFO]: Starting minecraft server version 1.20.1"_s;
const QString kDoneLine = u"[12:00:01] [Server thread/INFO]: Done (1.234s)! For help, type \"help\""_s;
const QString kPortLine = u"[12:00:00] [Server thread/WARN]: Perhaps a server is already running on that port?"_s;
const QString kEulaLine =
    u"[12:00:00] [main/INFO]: You need to agree to the EULA in order to run the server. Go to eula.txt for more info."_s;
const QString kJoinLine =
    u"[12:00:02] [Server thread/INFO]: Steve[/127.0.0.1:5041] logged in with entity id 254 at (12.5, 64.0, -3.5)"_s;
const QString kLeaveLine = u"[12:00:03] [Server thread/INFO]: Steve left the game"_s;

// The line numbers in cuts and events are indexes into lines. The state before lets a case start
// in the middle of a run, with the server online or a version already read.
struct EventCase {
    const char* name;
    ConsolePipeline::State before;
    QStringList lines;
    QList<ConsoleLines::Cut> cuts;
    QList<ConsoleEvent> events;
    ConsolePipeline::State after;
};

// Prints only the case name, so that a failure does not dump the whole parameter. It sits in the
// unnamed namespace because EventCase does.
void PrintTo(const EventCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConsolePipelineEvents : public ::testing::TestWithParam<EventCase> {};

TEST_P(ConsolePipelineEvents, FollowTheLinesThatSayThem)
{
    const EventCase& c = GetParam();
    ConsolePipeline pipeline;
    pipeline.setState(c.before);
    // The true says that the last line had its line end; the batch passes this on as
    // lastLineEnded.
    const ConsoleBatch batch = pipeline.process(c.lines, true, c.cuts);
    EXPECT_EQ(batch.events, c.events);
    EXPECT_EQ(pipeline.state().online, c.after.online);
    EXPECT_EQ(pipeline.state().version, c.after.version);
    // Each line read gives one shown line, whether or not it caused an event.
    EXPECT_EQ(batch.shown.size(), c.lines.size());
    // The markers are read without the lines as read being kept.
    EXPECT_TRUE(batch.lines.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    , ConsolePipelineEvents,
    ::testing::Values(
        EventCase{"StartUpThenOnlineWithTheVersionReadBefore",
                  {},
                  {kVersionLine, u"[12:00:00] [Server thread/INFO]: Loading properties"_s, kDoneLine},
                  {},
                  {{Kind::Version, 0, u"1.20.1"_s}, {Kind::Online, 2, u"1.20.1"_s}},
                  {true, u"1.20.1"_s}},
        EventCase{"OnlineLineAndVersionLineInOneBatchShowTheEarlierVersion",
                  {false, u"1.19"_s},
                  {kDoneLine, kVersionLine},
                  {},
                  {{Kind::Online, 0, u"1.19"_s}},
                  {true, u"1.19"_s}},
        EventCase{"NoMarkerCountsOnceOnline",
                  {true, u"1.20.1"_s},
                  {kDoneLine, kPortLine, kEulaLine, kVersionLine},
                  {},
                  {},
                  {true, u"1.20.1"_s}},
        EventCase{"PortAndEulaBeforeOnline",
                  {},
                  {kEulaLine, kPortLine, kDoneLine, kPortLine},
                  {},
                  {{Kind::EulaRequired, 0}, {Kind::PortTaken, 1}, {Kind::Online, 2}},
                  {true, {}}},
        EventCase{"PlayersInLineOrderAlsoAfterOnline",
                  {true, {}},
                  {kJoinLine, u"[12:00:03] [Server thread/INFO]: Steve lost connection: Disconnected"_s, kLeaveLine},
                  {},
                  {{Kind::PlayerJoined, 0, u"Steve"_s}, {Kind::PlayerLeft, 1, u"Steve"_s},
                   {Kind::PlayerLeft, 2, u"Steve"_s}},
                  {true, {}}},
        EventCase{"ACutFollowsTheEventsOfItsLine",
                  {},
                  {kJoinLine, kDoneLine},
                  {{0, 4096}},
                  {{Kind::PlayerJoined, 0, u"Steve"_s}, {Kind::LineCut, 0, {}, 4096}, {Kind::Online, 1}},
                  {true, {}}},
        EventCase{"ColourSequencesAreGoneBeforeTheMarkersAreLookedFor",
                  {},
                  {u"\x1b[32m[12:00:01 INFO]: Do\x1b[0mne (1.0s)!"_s},
                  {},
                  {{Kind::Online, 0}},
                  {true, {}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The shown line is the translated line, covered by its keyword runs.
TEST(ConsolePipeline, ShowsTheTranslatedLineInItsKeywordRuns)
{
    ConsolePipeline pipeline;
    pipeline.setKeywordTable(BuildConsoleKeywordStyles(true));
    // Without this call batch.lines stays empty, as the event cases above expect.
    pipeline.setKeepReadLines(true);
    const ConsoleBatch batch =
        pipeline.process({u"\x1b[33m[12:00:00] [Server thread/WARN]: x\x1b[m"_s, u""_s, kDoneLine}, false);
    // The lines as read are already free of colour sequences but still in English; only the shown
    // lines are translated.
    EXPECT_EQ(batch.lines, (QStringList{u"[12:00:00] [Server thread/WARN]: x"_s, u""_s, kDoneLine}));
    EXPECT_EQ(batch.shown, (QStringList{u"[12:00:00] [警告]: x"_s, u""_s,
                                        u"[12:00:01] [信息]: 服务器启动完成,用时:(1.234s)! 如需帮助可输入 \"help\" 获取帮助"_s}));
    EXPECT_FALSE(batch.lastLineEnded);
    ASSERT_EQ(batch.runEnds, (std::vector<qsizetype>{3, 3, 8}));
    // The run number counts over the whole batch, but a run's start counts from the beginning of
    // its own line. So piece(2, 4) is the second run of the third line.
    const auto piece = [&](qsizetype line, qsizetype run) {
        const KeywordRun& r = batch.runs[size_t(run)];
        return std::pair{batch.shown[line].mid(r.start, r.length), r.row};
    };
    constexpr int kDefault = KeywordRun::kDefaultRow;
    EXPECT_EQ(piece(0, 0), std::pair(u"[12:00:00] ["_s, kDefault));
    EXPECT_EQ(piece(0, 1), std::pair(u"警告"_s, 2));
    EXPECT_EQ(piece(0, 2), std::pair(u"]: x"_s, kDefault));
    EXPECT_EQ(piece(2, 4), std::pair(u"信息"_s, 1));
    EXPECT_EQ(piece(2, 6), std::pair(u"服务器启动完成"_s, 4));
    // The batch carries the keyword table with it, so the rows in its runs can be looked up
    // without asking the pipeline.
    EXPECT_EQ(batch.table.size(), 19);
}

} // namespace
