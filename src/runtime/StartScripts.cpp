#include "runtime/StartScripts.h"

#include "core/TextEncoding.h"

#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {
// "java " + mode option + extra parameters + memory options + core part, each
// optional piece only when its box is checked.
QString scriptCommandLine(const LaunchInputs& inputs, const StartScriptChoices& choices,
                          const QString& quotedCore)
{
    QString line = QStringLiteral("java ");
    if (choices.mode)
        line += ModeOption(inputs);
    if (choices.extra)
        line += ExtraParametersPart(inputs);
    if (choices.memory)
        line += MemoryOptions(inputs);
    return line + u"-jar "_s + quotedCore + u" nogui"_s;
}

// Entry 0 keeps the fixed "start.jar"; a name taken from the server folder is
// quoted, so blanks and shell characters in it stay part of the name.
bool isDefaultCore(const LaunchInputs& inputs)
{
    return inputs.coreIndex == 0;
}
} // namespace

QString QuoteForShell(const QString& name)
{
    QString quoted = name;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

std::optional<QString> QuoteForBatch(const QString& name)
{
    if (name.contains(u'"') || name.contains(u'\r') || name.contains(u'\n'))
        return std::nullopt;
    QString quoted = name;
    quoted.replace(u'%', QStringLiteral("%%"));
    return u'"' + quoted + u'"';
}

std::optional<QByteArray> BatchStartScript(const LaunchInputs& inputs,
                                           const StartScriptChoices& choices)
{
    QString core = kDefaultCoreName;
    if (!isDefaultCore(inputs)) {
        const std::optional<QString> quoted = QuoteForBatch(CoreFileName(inputs));
        if (!quoted)
            return std::nullopt;
        core = *quoted;
    }
    const QString text = u"@title [Tarnwick] Minecraft Server Script\r\n@echo off\r\n"_s
        + scriptCommandLine(inputs, choices, core) + u"\r\nPAUSE"_s;
    return WideToText(text, kCodePageGbk);
}

QByteArray ShellStartScript(const LaunchInputs& inputs, const StartScriptChoices& choices)
{
    const QString core = isDefaultCore(inputs) ? kDefaultCoreName : QuoteForShell(CoreFileName(inputs));
    const QString text = u"echo [Tarnwick] Minecraft Server Script\r\n"_s
        + scriptCommandLine(inputs, choices, core);
    return text.toUtf8();
}

bool WriteStartScript(const QString& path, const QByteArray& bytes, bool executable)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit())
        return false;
    if (!executable)
        return true;
    const QFileDevice::Permissions permissions = QFile::permissions(path) | QFileDevice::ExeOwner
        | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    return QFile::setPermissions(path, permissions);
}
