/*
 * Turns one console line into a ServerLine: the first marker found sets the kind, and a line of
 * any kind but Online is also searched for a game version.
 */
#include "runtime/ServerLines.h"

#include "runtime/ConsoleTranslation.h"

using namespace Qt::StringLiterals;

namespace {
ServerLineKind markerKind(const QString& line)
{
    // The markers are built once and kept for later lines. They match by case and anywhere in the
    // line, so text before "Done (" does not matter.
    static const QString kDoneMarker = u"Done ("_s;
    static const QString kPortMarker = u"Perhaps a server is already running on that port?"_s;
    static const QString kEulaMarker =
        u"You need to agree to the EULA in order to run the server. Go to eula.txt for more info."_s;
    if (line.contains(kDoneMarker))
        return ServerLineKind::Online;
    if (line.contains(kPortMarker))
        return ServerLineKind::PortTaken;
    if (line.contains(kEulaMarker))
        return ServerLineKind::EulaRequired;
    return ServerLineKind::Plain;
}
} // namespace

ServerLine ClassifyServerLine(const QString& line)
{
    ServerLine result;
    result.kind = markerKind(line);
    // The version is read as the console shows the start-up line: translated.
    if (result.kind != ServerLineKind::Online)
        result.version = ReadServerVersion(TranslateFirstRow(line));
    return result;
}
