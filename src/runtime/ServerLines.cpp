#include "runtime/ServerLines.h"

using namespace Qt::StringLiterals;

ServerLineKind ClassifyServerLine(const QString& line)
{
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
