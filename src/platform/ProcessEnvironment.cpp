/*
 * Copies an environment and switches its locale to C.UTF-8 unless the effective one already names
 * UTF-8 in either spelling and any case.
 */
#include "platform/ProcessEnvironment.h"

QProcessEnvironment Utf8ChildEnvironment(const QProcessEnvironment& inherited)
{
    QProcessEnvironment env = inherited;
    auto isUtf8 = [](const QString& v) {
        const QString l = v.toLower();
        return l.contains(QLatin1String("utf-8")) || l.contains(QLatin1String("utf8"));
    };
    // The effective locale is LC_ALL, else LC_CTYPE, else LANG.
    QString effective = env.value(QStringLiteral("LC_ALL"));
    // A variable set to an empty text counts as unset.
    if (effective.isEmpty())
        effective = env.value(QStringLiteral("LC_CTYPE"));
    if (effective.isEmpty())
        effective = env.value(QStringLiteral("LANG"));
    if (!isUtf8(effective)) {
        // LC_ALL outranks the two variables set below, so leaving LC_ALL=C in place would cancel
        // them, even where LANG was en_US.UTF-8.
        env.remove(QStringLiteral("LC_ALL"));
        env.insert(QStringLiteral("LC_CTYPE"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    }
    return env;
}
