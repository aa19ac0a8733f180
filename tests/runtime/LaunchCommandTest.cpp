/*
 * Runs BuildLaunchCommand over a table of inputs, one test per row. Each row holds the launch
 * inputs, the paths that count as existing, and the expected command text, program and arguments.
 * The command text and the argument list are checked apart because they differ: quotes typed into
 * the extra parameters stay in the text but are gone from the arguments. The existence check
 * answers from the row's own set, so no Java has to be installed.
 */
#include "runtime/LaunchCommand.h"

#include "runtime/QtPrinters.h"

#include "support/LaunchInputsFixture.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// With this path in existingFiles it becomes the program, and the text shows it in double quotes.
// With an empty set the same entry gives plain java.
const QString kJdk = u"/opt/jdk-17/bin/java"_s;

struct Case {
    const char* name;
    LaunchInputs inputs;
    // Paths the existence check says yes to; an empty set makes each chosen Java count as missing.
    QSet<QString> existingFiles;
    QString commandLine;
    QString program;
    QStringList arguments;
    // False only where the extra parameters cannot be split; rows that leave it out expect a
    // usable argument list.
    bool valid = true;
};

// Applies the change to a fresh copy of the defaults, so a row states only what differs and no row
// affects another.
template <typename F>
LaunchInputs with(F change)
{
    LaunchInputs in = defaults();
    change(in);
    return in;
}

// What the defaults give. Rows whose option must add nothing share it, so a stray empty word would
// fail them too.
const QStringList kStartJar{u"-jar"_s, u"start.jar"_s, u"nogui"_s};

// Built at start-up in order of definition, so kJdk and kStartJar have to stay above it.
const Case kCases[] = {
    {"ExampleWithChosenJava",
     with([](LaunchInputs& in) {
         in.javaEntry = kJdk;
         in.d64 = true;
         in.maxMemory = u"1024"_s;
         in.minMemory = u"512"_s;
         in.coreIndex = 1;
         in.coreEntry = u"paper.jar"_s;
     }),
     {kJdk},
     u"\"/opt/jdk-17/bin/java\" -d64 -Xmx1024M -Xms512M -jar paper.jar nogui"_s,
     kJdk,
     {u"-d64"_s, u"-Xmx1024M"_s, u"-Xms512M"_s, u"-jar"_s, u"paper.jar"_s, u"nogui"_s}},
    {"AllDefaults", defaults(), {}, u"java -jar start.jar nogui"_s, u"java"_s, kStartJar},
    {"MinimumZeroGivesNoMemoryOptions",
     with([](LaunchInputs& in) { in.maxMemory = u"2"_s; }),
     {}, u"java -jar start.jar nogui"_s, u"java"_s, kStartJar},
    {"MaximumZeroGivesNoMemoryOptions",
     with([](LaunchInputs& in) { in.minMemory = u"2"_s; }),
     {}, u"java -jar start.jar nogui"_s, u"java"_s, kStartJar},
    {"EmptyMemoryBoxCountsAsZero",
     with([](LaunchInputs& in) {
         // An empty maximum is read as 0, and one zero is enough to drop both options: the 512
         // gives no -Xms512M either.
         in.maxMemory = u""_s;
         in.minMemory = u"512"_s;
     }),
     {}, u"java -jar start.jar nogui"_s, u"java"_s, kStartJar},
    {"MemoryInGigabytes",
     with([](LaunchInputs& in) {
         in.maxMemory = u"2"_s;
         in.minMemory = u"1"_s;
         in.memoryUnit = u"G"_s;
     }),
     {}, u"java -Xmx2G -Xms1G -jar start.jar nogui"_s, u"java"_s,
     {u"-Xmx2G"_s, u"-Xms1G"_s, u"-jar"_s, u"start.jar"_s, u"nogui"_s}},
    {"DfmlWinsOverD64",
     with([](LaunchInputs& in) {
         // With both flags set only the dfml option is written; -d64 must not appear in either
         // form.
         in.d64 = true;
         in.dfml = true;
     }),
     {}, u"java -Dfml.ignorePatchDiscrepancies=true -jar start.jar nogui"_s, u"java"_s,
     {u"-Dfml.ignorePatchDiscrepancies=true"_s, u"-jar"_s, u"start.jar"_s, u"nogui"_s}},
    {"NoCoreSelected",
     with([](LaunchInputs& in) {
         // With no core selected the entry's old text is ignored. The text then has two spaces
         // after -jar, and the list keeps an empty argument in that place.
         in.coreIndex = -1;
         in.coreEntry = u"left over"_s;
     }),
     {}, u"java -jar  nogui"_s, u"java"_s, {u"-jar"_s, u""_s, u"nogui"_s}},
    {"MissingChosenJavaFallsBackToJava",
     with([](LaunchInputs& in) { in.javaEntry = kJdk; }),
     {}, u"java -jar start.jar nogui"_s, u"java"_s, kStartJar},
    {"DefaultJavaEntryIsNeverAPath",
     defaults(), {kDefaultJavaEntry}, u"java -jar start.jar nogui"_s, u"java"_s, kStartJar},
    {"ModeThenExtraThenMemoryThenCore",
     with([](LaunchInputs& in) {
         in.dfml = true;
         // Split at the space into two arguments, which stand after the mode option and before
         // -Xmx4G.
         in.extraParameters = u"-Dfile.encoding=UTF-8 -XX:+UseG1GC"_s;
         in.maxMemory = u"4"_s;
         in.minMemory = u"1"_s;
         in.memoryUnit = u"G"_s;
         in.coreIndex = 2;
         // The space is not quoted in the text, yet the name stays one argument in the list.
         in.coreEntry = u"my server.jar"_s;
     }),
     {},
     u"java -Dfml.ignorePatchDiscrepancies=true -Dfile.encoding=UTF-8 -XX:+UseG1GC -Xmx4G -Xms1G -jar my server.jar nogui"_s,
     u"java"_s,
     {u"-Dfml.ignorePatchDiscrepancies=true"_s, u"-Dfile.encoding=UTF-8"_s, u"-XX:+UseG1GC"_s, u"-Xmx4G"_s,
      u"-Xms1G"_s, u"-jar"_s, u"my server.jar"_s, u"nogui"_s}},
    {"QuotedExtraParametersStayWhole",
     with([](LaunchInputs& in) { in.extraParameters = u"-Dmotd=\"我的 服务器\" '-Dx=$HOME;rm'"_s; }),
     {},
     u"java -Dmotd=\"我的 服务器\" '-Dx=$HOME;rm' -jar start.jar nogui"_s,
     u"java"_s,
     {u"-Dmotd=我的 服务器"_s, u"-Dx=$HOME;rm"_s, u"-jar"_s, u"start.jar"_s, u"nogui"_s}},
    {"BlankExtraParametersGiveNoWord",
     with([](LaunchInputs& in) { in.extraParameters = u" "_s; }),
     {}, u"java   -jar start.jar nogui"_s, u"java"_s, kStartJar},
    {"UnterminatedQuoteIsReported",
     with([](LaunchInputs& in) { in.extraParameters = u"-Dx=\"abc"_s; }),
     {}, u"java -Dx=\"abc -jar start.jar nogui"_s, u"java"_s, kStartJar, false},
    {"CoreNamedStartJarFromTheList",
     with([](LaunchInputs& in) {
         in.coreIndex = 1;
         in.coreEntry = u"start.jar"_s;
     }),
     {}, u"java -jar start.jar nogui"_s, u"java"_s, kStartJar},
};

// GoogleTest finds this by argument type and shows the row's name instead of the struct's raw
// bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class LaunchCommandTest : public ::testing::TestWithParam<Case> {};

TEST_P(LaunchCommandTest, BuildsTextAndArguments)
{
    const Case& c = GetParam();
    const LaunchCommand command
        = BuildLaunchCommand(c.inputs, [&](const QString& path) { return c.existingFiles.contains(path); });
    EXPECT_EQ(command.commandLine, c.commandLine);
    EXPECT_EQ(command.program, c.program);
    EXPECT_EQ(command.argumentsValid, c.valid);
    // A failed split promises nothing about the arguments, so they are not compared. The text and
    // the program still have to be right.
    if (c.valid) {
        EXPECT_EQ(command.arguments, c.arguments);
    }
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Table, LaunchCommandTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
