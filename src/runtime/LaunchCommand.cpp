/*
 * Builds the server's start command twice from the same inputs: as one text and as a program with
 * separate argument words. Both forms keep one order: mode option, extra parameters, memory
 * options, then the jar. Each optional piece of the text brings its own trailing space, so a piece
 * left out leaves no double space.
 */
#include "runtime/LaunchCommand.h"

#include "runtime/ShellWords.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QString kD64Option = QStringLiteral("-d64");
const QString kFmlOption = QStringLiteral("-Dfml.ignorePatchDiscrepancies=true");

bool countsAsZero(const QString& memory)
{
    return memory.isEmpty() || memory == u"0"_s;
}
} // namespace

QString ModeOption(const LaunchInputs& inputs)
{
    if (inputs.dfml)
        return kFmlOption + u' ';
    if (inputs.d64)
        return kD64Option + u' ';
    return {};
}

bool HasMemoryOptions(const LaunchInputs& inputs)
{
    return !countsAsZero(inputs.maxMemory) && !countsAsZero(inputs.minMemory);
}

QString MemoryValueFromSetting(const QString& stored)
{
    // An empty text passes this test too and stays empty; "2048" is kept, while "2g" becomes
    // empty.
    const bool digits = std::all_of(stored.begin(), stored.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return digits ? stored : QString();
}

QStringList MemoryOptionWords(const LaunchInputs& inputs)
{
    if (!HasMemoryOptions(inputs))
        return {};
    // With 4, 1 and "G" this gives -Xmx4G and -Xms1G.
    return {u"-Xmx"_s + inputs.maxMemory + inputs.memoryUnit, u"-Xms"_s + inputs.minMemory + inputs.memoryUnit};
}

QString MemoryOptions(const LaunchInputs& inputs)
{
    const QStringList words = MemoryOptionWords(inputs);
    return words.isEmpty() ? QString() : words.join(u' ') + u' ';
}

QString ExtraParametersPart(const LaunchInputs& inputs)
{
    if (inputs.extraParameters.isEmpty())
        return {};
    return inputs.extraParameters + u' ';
}

QString CoreFileName(const LaunchInputs& inputs)
{
    if (inputs.coreIndex == 0)
        return kDefaultCoreName;
    if (inputs.coreIndex < 0)
        return {};
    return inputs.coreEntry;
}

LaunchCommand BuildLaunchCommand(const LaunchInputs& inputs,
                                 const std::function<bool(const QString&)>& fileExists)
{
    LaunchCommand command;

    // An empty fileExists is tested before it is called, since calling an empty std::function
    // throws; the plain "java" is then used.
    const bool customJava = inputs.javaEntry != kDefaultJavaEntry && !inputs.javaEntry.isEmpty()
        && fileExists && fileExists(inputs.javaEntry);
    command.program = customJava ? inputs.javaEntry : QStringLiteral("java");
    const QString javaText = customJava ? u'"' + inputs.javaEntry + u'"' : command.program;

    const QString core = CoreFileName(inputs);
    command.commandLine = javaText + u' ' + ModeOption(inputs) + ExtraParametersPart(inputs)
        + MemoryOptions(inputs) + u"-jar "_s + core + u" nogui"_s;

    // The order of these tests must match ModeOption, or the text and the arguments would differ
    // when both boxes are checked.
    if (inputs.dfml)
        command.arguments << kFmlOption;
    else if (inputs.d64)
        command.arguments << kD64Option;

    // On failure the remaining words are still added, so a filled list proves nothing: callers
    // must look at argumentsValid.
    const std::optional<QStringList> extra = SplitShellWords(inputs.extraParameters);
    if (extra)
        command.arguments << *extra;
    else
        command.argumentsValid = false;

    command.arguments << MemoryOptionWords(inputs);
    command.arguments << QStringLiteral("-jar") << core << QStringLiteral("nogui");
    return command;
}
