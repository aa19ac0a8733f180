// Server output in the three forms it comes in: each line reads by the rule
// for text from outside (UTF-8, else GB18030 as a whole, else UTF-8 with only
// the bad bytes replaced).
#include "runtime/ConsoleLines.h"

#include "core/TextEncoding.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ConsoleLineText, EachFormOfALineIsShownByItsRule)
{
    const QByteArray niHaoUtf8 = u"你好"_s.toUtf8();
    const QByteArray niHaoGbk = WideToText(u"你好"_s, kCodePageGbk);
    struct Case {
        const char* name;
        QByteArray line;
        QString shown;
    };
    const Case cases[] = {
        {"UTF-8 with one bad byte", "<Alex> " + niHaoUtf8 + "\xFF", u"<Alex> 你好\uFFFD"_s},
        {"GBK", "<Alex> " + niHaoGbk, u"<Alex> 你好"_s},
        {"random bytes", "ab\xFF\xFE\x80\xC3(cd", u"ab\uFFFD\uFFFD\uFFFD\uFFFD(cd"_s},
    };
    for (const Case& c : cases) {
        ConsoleLines lines;
        EXPECT_EQ(lines.feed(c.line + "\r\n" + niHaoUtf8 + "\n"), (QStringList{c.shown, u"你好"_s})) << c.name;
    }
}

} // namespace
