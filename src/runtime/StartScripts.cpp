#include "runtime/StartScripts.h"

#include "core/FileSaving.h"
#include "core/TextEncoding.h"
#include "runtime/ShellWords.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {
using Quote = std::optional<QString> (*)(const QString&);

std::optional<QString> quoteForShellScript(const QString& word)
{
    return QuoteForShell(word);
}

// "java " + mode option + extra parameters + memory options + core part, each
// optional piece only when its box is checked. Every value taken from the
// settings goes in as a quoted word, so nothing in it is ever run: the extra
// parameters split into the words the launcher passes, each memory option one
// word, a core taken from the server folder one word (entry 0 keeps the fixed
// "start.jar"). No value when the extra parameters hold an unterminated quote
// or a word cannot be quoted.
std::optional<QString> scriptCommandLine(const LaunchInputs& inputs, const StartScriptChoices& choices, Quote quote)
{
    QStringList words;
    if (choices.extra) {
        const std::optional<QStringList> extra = SplitShellWords(inputs.extraParameters);
        if (!extra)
            return std::nullopt;
        words << *extra;
    }
    if (choices.memory)
        words << MemoryOptionWords(inputs);

    QString line = QStringLiteral("java ");
    if (choices.mode)
        line += ModeOption(inputs);
    for (const QString& word : words) {
        const std::optional<QString> quoted = quote(word);
        if (!quoted)
            return std::nullopt;
        line += *quoted + u' ';
    }
    QString core = kDefaultCoreName;
    if (inputs.coreIndex != 0) {
        const std::optional<QString> quoted = quote(CoreFileName(inputs));
        if (!quoted)
            return std::nullopt;
        core = *quoted;
    }
    return line + u"-jar "_s + core + u" nogui"_s;
}
} // namespace

QString QuoteForShell(const QString& text)
{
    QString quoted = text;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

std::optional<QString> QuoteForBatch(const QString& text)
{
    if (text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n'))
        return std::nullopt;
    QString quoted = text;
    quoted.replace(u'%', QStringLiteral("%%"));
    return u'"' + quoted + u'"';
}

std::optional<QByteArray> BatchStartScript(const LaunchInputs& inputs,
                                           const StartScriptChoices& choices)
{
    const std::optional<QString> line = scriptCommandLine(inputs, choices, &QuoteForBatch);
    if (!line)
        return std::nullopt;
    return WideToText(u"@title [Tarnwick] Minecraft Server Script\r\n@echo off\r\n"_s + *line + u"\r\nPAUSE"_s,
                      kCodePageGbk);
}

std::optional<QByteArray> ShellStartScript(const LaunchInputs& inputs, const StartScriptChoices& choices)
{
    const std::optional<QString> line = scriptCommandLine(inputs, choices, &quoteForShellScript);
    if (!line)
        return std::nullopt;
    return (u"echo [Tarnwick] Minecraft Server Script\r\n"_s + *line).toUtf8();
}

QString WriteStartScript(const QString& path, const QByteArray& bytes, bool executable)
{
    if (const QString why = SaveWholeFile(path, bytes); !why.isEmpty())
        return why;
    if (!executable)
        return {};
    const QFileDevice::Permissions permissions = QFile::permissions(path) | QFileDevice::ExeOwner
        | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QFile file(path);
    return file.setPermissions(permissions) ? QString() : file.errorString();
}
