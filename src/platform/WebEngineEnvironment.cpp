/*
 * Merges the program's switches into those already in the environment and writes the result back,
 * so a second call adds nothing. The sandbox variable is touched only when the effective user is
 * root.
 */
#include "platform/WebEngineEnvironment.h"

#include <QList>

#include <unistd.h>

namespace {

const QList<QByteArray>& OwnSwitches()
{
    static const QList<QByteArray> switches = {
        "--disable-gpu",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-domain-reliability",
    };
    return switches;
}

} // namespace

QByteArray WebEngineSwitches(const QByteArray& inherited)
{
    QByteArray out = inherited.trimmed();
    // Switches are compared as whole words, so a longer one that merely begins like ours does not
    // count as present. The split copy serves the comparison alone; the output keeps the user's
    // own spacing.
    const QList<QByteArray> given = out.simplified().split(' ');
    for (const QByteArray& s : OwnSwitches()) {
        if (given.contains(s))
            continue;
        if (!out.isEmpty())
            out += ' ';
        out += s;
    }
    return out;
}

bool WebEngineNeedsNoSandbox(uid_t effectiveUser)
{
    return effectiveUser == 0;
}

void PrepareWebEngineEnvironment()
{
    qputenv(kWebEngineSwitchesVariable, WebEngineSwitches(qgetenv(kWebEngineSwitchesVariable)));
    if (WebEngineNeedsNoSandbox(geteuid()))
        qputenv(kWebEngineNoSandboxVariable, "1");
}
