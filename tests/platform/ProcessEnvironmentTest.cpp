#include "platform/ProcessEnvironment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ProcessEnvironment, ChildGetsAUtf8Locale)
{
    struct Case {
        QStringList inherited;   // NAME=value
        QString expectedCtype;   // what the child's effective locale reads
    };
    const Case cases[] = {
        {{u"LANG=zh_CN.UTF-8"_s}, u"zh_CN.UTF-8"_s},
        {{u"LANG=zh_CN.GBK"_s}, u"C.UTF-8"_s},
        {{}, u"C.UTF-8"_s},
        {{u"LANG=en_US.UTF-8"_s, u"LC_ALL=C"_s}, u"C.UTF-8"_s},
        {{u"LC_ALL=de_DE.utf8"_s}, u"de_DE.utf8"_s},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env;
        for (const QString& kv : c.inherited)
            env.insert(kv.section(u'=', 0, 0), kv.section(u'=', 1));
        const QProcessEnvironment child = Utf8ChildEnvironment(env);
        QString effective = child.value(u"LC_ALL"_s);
        if (effective.isEmpty())
            effective = child.value(u"LC_CTYPE"_s);
        if (effective.isEmpty())
            effective = child.value(u"LANG"_s);
        EXPECT_EQ(effective, c.expectedCtype) << c.inherited.join(u' ').toStdString();
    }
}

} // namespace
