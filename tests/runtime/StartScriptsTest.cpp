/*
 * Pins the text of the batch and shell start scripts built from the launch settings, then how they
 * are written to disk, and at last what the shell script does when a real sh runs it. The batch
 * script is compared as bytes and not run. Both builders return no value for settings they cannot
 * write down. The batch text is expected in GBK and the shell text in UTF-8.
 */
#include "runtime/StartScripts.h"

#include "runtime/QtPrinters.h"

#include "support/LaunchInputsFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Every launch setting given, a custom Java chosen and a Chinese core name with a blank.
LaunchInputs everything()
{
    // Sets d64 and dfml together on purpose: the expected scripts then hold the dfml option alone.
    // The core index is not 0, so the core entry is used instead of start.jar.
    LaunchInputs in;
    in.javaEntry = u"/opt/jdk-17/bin/java"_s;
    in.d64 = true;
    in.dfml = true;
    in.extraParameters = u"-Dfile.encoding=UTF-8 -XX:+UseG1GC"_s;
    in.maxMemory = u"2"_s;
    in.minMemory = u"1"_s;
    in.memoryUnit = u"G"_s;
    in.coreIndex = 1;
    in.coreEntry = u"我的 服务端.jar"_s;
    return in;
}

const StartScriptChoices kNone{};
const StartScriptChoices kAll{.memory = true, .extra = true, .mode = true};

// A missing script turns into a marker text, so a comparison fails with a readable difference
// instead of reading an empty optional.
QByteArray shellScript(const LaunchInputs& in, const StartScriptChoices& choices)
{
    return ShellStartScript(in, choices).value_or("<no script>");
}

const QByteArray kBatHeader = "@title [Tarnwick] Minecraft Server Script\r\n@echo off\r\n";
// The carriage return before the line feed is no line end to a shell, so it becomes part of what
// echo prints. The run tests below therefore expect "\r\n" after the title.
const QByteArray kShHeader = "echo [Tarnwick] Minecraft Server Script\r\n";
// "我的 服务端" in GBK and in UTF-8.
const QByteArray kCoreGbk = QByteArray::fromHex("ced2b5c420b7fecef1b6cb");
const QByteArray kCoreUtf8 = QStringLiteral("我的 服务端").toUtf8();

TEST(StartScripts, NothingChosenGivesTheBareCommand)
{
    EXPECT_EQ(BatchStartScript(defaults(), kNone), kBatHeader + "java -jar start.jar nogui\r\nPAUSE");
    EXPECT_EQ(shellScript(defaults(), kNone), kShHeader + "java -jar start.jar nogui");
    // Settings whose boxes are not checked stay out, and the chosen Java never goes in.
    EXPECT_EQ(BatchStartScript(everything(), kNone),
              kBatHeader + "java -jar \"" + kCoreGbk + ".jar\" nogui\r\nPAUSE");
    EXPECT_EQ(shellScript(everything(), kNone), kShHeader + "java -jar '" + kCoreUtf8 + ".jar' nogui");
}

TEST(StartScripts, EverythingChosen)
{
    // The order is fixed: mode, extra parameters, memory, then -jar. Each extra parameter is split
    // off and quoted as a word of its own, while the mode option stands unquoted.
    EXPECT_EQ(BatchStartScript(everything(), kAll),
              kBatHeader
                  + "java -Dfml.ignorePatchDiscrepancies=true \"-Dfile.encoding=UTF-8\" \"-XX:+UseG1GC\" \"-Xmx2G\" "
                    "\"-Xms1G\" -jar \""
                  + kCoreGbk + ".jar\" nogui\r\nPAUSE");
    EXPECT_EQ(shellScript(everything(), kAll),
              kShHeader
                  + "java -Dfml.ignorePatchDiscrepancies=true '-Dfile.encoding=UTF-8' '-XX:+UseG1GC' '-Xmx2G' '-Xms1G' "
                    "-jar '"
                  + kCoreUtf8 + ".jar' nogui");
}

TEST(StartScripts, EachBoxAddsOnlyItsPart)
{
    LaunchInputs in = everything();
    // Index 0 gives the plain start.jar, even though the core entry still holds another name.
    in.coreIndex = 0;
    EXPECT_EQ(shellScript(in, {.memory = true}), kShHeader + "java '-Xmx2G' '-Xms1G' -jar start.jar nogui");
    EXPECT_EQ(shellScript(in, {.extra = true}),
              kShHeader + "java '-Dfile.encoding=UTF-8' '-XX:+UseG1GC' -jar start.jar nogui");
    // d64 is still set from everything(), so its option appears once dfml no longer takes
    // precedence.
    in.dfml = false;
    EXPECT_EQ(shellScript(in, {.mode = true}), kShHeader + "java -d64 -jar start.jar nogui");
    // A memory box holding 0 (or nothing) gives no memory options even when asked for.
    in.minMemory = u"0"_s;
    // The maximum is still 2 here, yet -Xmx is left out too: one box without a usable value drops
    // both options.
    EXPECT_EQ(shellScript(in, {.memory = true}), kShHeader + "java -jar start.jar nogui");
    in.minMemory = u""_s;
    EXPECT_EQ(BatchStartScript(in, {.memory = true}), kBatHeader + "java -jar start.jar nogui\r\nPAUSE");
}

// The batch file quotes every value too; one it cannot carry gives no file.
TEST(StartScripts, BatchValuesAreQuotedWords)
{
    LaunchInputs in = defaults();
    in.maxMemory = u"1&calc"_s;
    in.minMemory = u"1%PATH%"_s;
    in.extraParameters = u"-Da=x&del y '-Db=1 | 2' -Dc=^!"_s;
    // Quotes keep & and | literal, and each % is doubled because a batch file would otherwise
    // expand %PATH%. The unquoted blank in "-Da=x&del y" makes two words, while the single-quoted
    // -Db part stays one. The M comes from the default memory unit.
    EXPECT_EQ(BatchStartScript(in, kAll), kBatHeader
                  + "java \"-Da=x&del\" \"y\" \"-Db=1 | 2\" \"-Dc=^!\" \"-Xmx1&calcM\" \"-Xms1%%PATH%%M\" "
                    "-jar start.jar nogui\r\nPAUSE");
    // The single quotes make this one word with a double quote inside, which would end the batch
    // file's own quoting. With the extra box unchecked the same settings do give a script.
    in.extraParameters = u"'-Dx=\" & del y'"_s;
    EXPECT_EQ(BatchStartScript(in, kAll), std::nullopt);
    EXPECT_NE(BatchStartScript(in, {.memory = true}), std::nullopt);
}

// Extra parameters the launcher would refuse (an unterminated quote) give no
// script when they are to be written, and do not matter when they are not.
TEST(StartScripts, UnterminatedQuoteInExtraParametersGivesNoScript)
{
    LaunchInputs in = defaults();
    in.extraParameters = u"-Dname='open"_s;
    EXPECT_EQ(ShellStartScript(in, {.extra = true}), std::nullopt);
    EXPECT_EQ(BatchStartScript(in, {.extra = true}), std::nullopt);
    EXPECT_EQ(shellScript(in, {.memory = true, .mode = true}), kShHeader + "java -jar start.jar nogui");
}

TEST(StartScripts, CoreNamesStayOneWord)
{
    struct Case {
        QString core;
        QByteArray sh;
        std::optional<QByteArray> bat;
    };
    // In the shell script a single quote in the name closes the quoting, adds an escaped quote and
    // opens it again: it's becomes 'it'\''s'. The batch script has no form for a double quote or a
    // line break, so those rows expect no value.
    const Case cases[] = {
        {u"paper.jar"_s, "'paper.jar'", QByteArray("\"paper.jar\"")},
        {u"it's 100%.jar"_s, "'it'\\''s 100%.jar'", QByteArray("\"it's 100%%.jar\"")},
        {u"a & b;$(id).jar"_s, "'a & b;$(id).jar'", QByteArray("\"a & b;$(id).jar\"")},
        {u"x\" & del y & \".jar"_s, "'x\" & del y & \".jar'", std::nullopt},
        {u"two\r\nlines.jar"_s, "'two\r\nlines.jar'", std::nullopt},
        {u""_s, "''", QByteArray("\"\"")}, // no core selected
    };
    for (const Case& c : cases) {
        LaunchInputs in = defaults();
        // Index 0 would give start.jar whatever the entry holds, so a named core uses another
        // index, and -1 stands for no selection.
        in.coreIndex = c.core.isEmpty() ? -1 : 3;
        in.coreEntry = c.core;
        EXPECT_EQ(shellScript(in, kNone), kShHeader + "java -jar " + c.sh + " nogui") << c.core.toStdString();
        const std::optional<QByteArray> bat = BatchStartScript(in, kNone);
        ASSERT_EQ(bat.has_value(), c.bat.has_value()) << c.core.toStdString();
        if (bat) {
            EXPECT_EQ(*bat, kBatHeader + "java -jar " + *c.bat + " nogui\r\nPAUSE") << c.core.toStdString();
        }
    }
}

QByteArray readFile(const QString& path)
{
    // The marker tells a file that cannot be opened from one that is empty.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST(StartScripts, WriterReplacesWholeFileAndSetsExecutableBits)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sh = dir.filePath(kShellScriptName);
    const QString bat = dir.filePath(kBatchScriptName);

    // The second text is shorter than the first, so bytes left over from the first write would
    // show in the comparison.
    ASSERT_TRUE(WriteStartScript(sh, "first, longer content", true).isEmpty());
    ASSERT_TRUE(WriteStartScript(sh, "second", true).isEmpty());
    EXPECT_EQ(readFile(sh), QByteArray("second"));
    EXPECT_TRUE(QFile::permissions(sh) & QFileDevice::ExeOwner);

    ASSERT_TRUE(WriteStartScript(bat, "bat", false).isEmpty());
    EXPECT_FALSE(QFile::permissions(bat) & QFileDevice::ExeOwner);

    // The writer does not create the folder: it returns an error text and leaves no file.
    const QString missing = dir.filePath(u"no such folder/"_s + kShellScriptName);
    EXPECT_FALSE(WriteStartScript(missing, "x", true).isEmpty());
    EXPECT_FALSE(QFile::exists(missing));
    // Two files, the two scripts, means that neither the repeated write nor the failed one left a
    // temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2);
}

// Writes a shell script into `dir` and runs it with a real shell, with a
// stand-in `java` on the search path that prints the arguments it gets, one per
// line in brackets. Gives what the script printed.
QByteArray runShellScript(const QTemporaryDir& dir, const QByteArray& script)
{
    const QString shell = QStandardPaths::findExecutable(u"sh"_s);
    // EXPECT is used throughout this function because ASSERT needs a function that returns void.
    EXPECT_FALSE(shell.isEmpty());
    QDir(dir.path()).mkdir(u"bin"_s);
    const QString fakeJava = dir.filePath(u"bin/java"_s);
    EXPECT_TRUE(WriteStartScript(fakeJava, "#!/bin/sh\nfor a; do printf '[%s]\\n' \"$a\"; done\n", true).isEmpty());
    EXPECT_TRUE(WriteStartScript(dir.filePath(kShellScriptName), script, true).isEmpty());

    QProcess run;
    run.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"PATH"_s, dir.filePath(u"bin"_s) + u':' + env.value(u"PATH"_s));
    run.setProcessEnvironment(env);
    // The script has no "#!" line, so it is started from a shell, which runs such a file as shell
    // commands itself. The name is passed as $1 and not pasted into the command.
    run.start(shell, {u"-c"_s, u"./\"$1\""_s, u"sh"_s, kShellScriptName});
    EXPECT_TRUE(run.waitForFinished(10000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().constData();
    return run.readAllStandardOutput();
}

TEST(StartScripts, ShellRunsTheScriptWithTheCoreAsOneArgument)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    LaunchInputs in = everything();
    // The name has a quote, blanks and a command substitution. Were it run, touch would create
    // "hacked" in the working directory, which is the folder checked at the end.
    in.coreEntry = u"it's a $(touch hacked) server.jar"_s;
    EXPECT_EQ(runShellScript(dir, shellScript(in, kAll)),
              QByteArray("[Tarnwick] Minecraft Server Script\r\n"
                         "[-Dfml.ignorePatchDiscrepancies=true]\n[-Dfile.encoding=UTF-8]\n[-XX:+UseG1GC]\n"
                         "[-Xmx2G]\n[-Xms1G]\n[-jar]\n[it's a $(touch hacked) server.jar]\n[nogui]\n"));
    EXPECT_FALSE(QFile::exists(dir.filePath(u"hacked"_s)));
}

// Whatever the settings hold, the script runs java with exactly the words the
// launcher itself would start it with, and nothing else runs.
TEST(StartScripts, SettingsNeverRunAsShellCode)
{
    LaunchInputs in = defaults();
    in.maxMemory = u"1$(touch max)"_s;
    in.minMemory = u"1`touch min`"_s;
    in.memoryUnit = u"G;touch unit"_s;
    // The blank inside $(touch a) is not quoted, so that part becomes two words, "-Da=$(touch" and
    // "a)". The quoted parts stay whole, and $HOME is passed on as written.
    in.extraParameters = u"-Da=$(touch a) '-Db=x; touch b' \"-Dc=$HOME\" -Dd=|touch d"_s;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(runShellScript(dir, shellScript(in, kAll)),
              QByteArray("[Tarnwick] Minecraft Server Script\r\n"
                         "[-Da=$(touch]\n[a)]\n[-Db=x; touch b]\n[-Dc=$HOME]\n[-Dd=|touch]\n[d]\n"
                         "[-Xmx1$(touch max)G;touch unit]\n[-Xms1`touch min`G;touch unit]\n"
                         "[-jar]\n[start.jar]\n[nogui]\n"));
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    EXPECT_EQ(left, QStringList{kShellScriptName}) << left.join(u", "_s).toStdString();
}

} // namespace
