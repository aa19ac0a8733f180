/*
 * Flattens a command to one line and encodes it in the chosen character set.
 */
#include "runtime/CommandLine.h"

#include "core/TextEncoding.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QByteArray EncodeCommand(const QString& command, bool gbkChosen)
{
    return gbkChosen ? WideToText(command, kCodePageGbk) : command.toUtf8();
}

QString SingleCommandLine(const QString& command)
{
    // CR LF comes first in the pattern so that the pair becomes one space, not two.
    static const QRegularExpression lineBreak(u"\\r\\n|[\\r\\n]"_s);
    static const QRegularExpression outerBreaks(u"^[\\r\\n]+|[\\r\\n]+$"_s);
    QString line = command;
    // Breaks at the ends go first, or they would turn into spaces.
    line.remove(outerBreaks);
    return line.replace(lineBreak, u" "_s);
}
