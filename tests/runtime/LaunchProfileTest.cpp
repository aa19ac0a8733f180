// What a start needs, kept apart from the controls it is typed into.
#include "runtime/LaunchProfile.h"

#include "runtime/QtPrinters.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// Setters signal only when the value differs from the one held, and the command is built from the
// held inputs at the moment it is asked for.
TEST(LaunchProfileTest, TellsEachRealChangeAndBuildsTheStartFromWhatItHolds)
{
    LaunchProfile profile;
    QSignalSpy changed(&profile, &LaunchProfile::changed);

    LaunchInputs inputs;
    inputs.javaEntry = u"/opt/jdk 17/bin/java"_s;
    inputs.maxMemory = u"2"_s;
    inputs.minMemory = u"1"_s;
    inputs.memoryUnit = u"G"_s;
    inputs.coreIndex = 1;
    inputs.coreEntry = u"服务端 1.20.jar"_s;
    inputs.extraParameters = u"-Dfile.encoding=UTF-8"_s;
    profile.setInputs(inputs);
    // The same inputs again: the count must stay at 1.
    profile.setInputs(inputs);
    EXPECT_EQ(changed.count(), 1);

    profile.setGbkCommands(true);
    profile.setGbkCommands(true);
    profile.setCustomJava(u"/opt/jdk 17/bin/java"_s);
    // One for the inputs, one for the two equal setGbkCommands calls and one for the custom Java
    // make 3.
    EXPECT_EQ(changed.count(), 3);
    EXPECT_TRUE(profile.gbkCommands());
    EXPECT_TRUE(profile.usesCustomJava());
    // An empty path turns the custom Java off again.
    profile.setCustomJava(QString());
    EXPECT_FALSE(profile.usesCustomJava());

    const LaunchCommand command = profile.command([](const QString&) { return true; });
    EXPECT_EQ(command.program, u"/opt/jdk 17/bin/java"_s);
    // The space in the Java path and in the core's name splits neither, and the extra parameter
    // comes before the memory options.
    EXPECT_EQ(command.arguments, (QStringList{u"-Dfile.encoding=UTF-8"_s, u"-Xmx2G"_s, u"-Xms1G"_s, u"-jar"_s,
                                             u"服务端 1.20.jar"_s, u"nogui"_s}));
    // A Java that is not there falls back to the one on the search path.
    EXPECT_EQ(profile.command([](const QString&) { return false; }).program, u"java"_s);
}

TEST(LaunchProfileTest, AChangeOfSomeInputsKeepsTheOthers)
{
    LaunchProfile profile;
    LaunchInputs inputs;
    inputs.maxMemory = u"4"_s;
    inputs.memoryUnit = u"G"_s;
    profile.setInputs(inputs);
    // Attached after setInputs, so that first change is not counted and the 1 below belongs to the
    // minMemory change alone.
    QSignalSpy changed(&profile, &LaunchProfile::changed);

    // The function edits the inputs already held, so maxMemory and memoryUnit must come through
    // untouched.
    profile.changeInputs([](LaunchInputs& in) { in.minMemory = u"2"_s; });
    EXPECT_EQ(profile.inputs().minMemory, u"2"_s);
    EXPECT_EQ(profile.inputs().maxMemory, u"4"_s);
    EXPECT_EQ(profile.inputs().memoryUnit, u"G"_s);
    // Setting what is there already is no change.
    profile.changeInputs([](LaunchInputs& in) { in.memoryUnit = u"G"_s; });
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
