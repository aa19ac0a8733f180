#include "platform/ScriptControl.h"

#include "runtime/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

TEST(ScriptControl, EvaluatesAProgramToItsText)
{
    ScriptControl script;
    EXPECT_EQ(script.evaluate(u"'a\\x41' + 'b'"_s), std::optional(u"aAb"_s));
    EXPECT_EQ(script.evaluate(u"'unclosed"_s), std::nullopt);
    EXPECT_EQ(script.evaluate(u"throw 'thrown'"_s), std::nullopt);
    EXPECT_EQ(script.evaluate(u"1 + 1"_s), std::nullopt) << "not a text";
}

TEST(ScriptControl, CallsAGlobalFunctionWithOneText)
{
    ScriptControl script;
    EXPECT_EQ(script.call(u"escape"_s, u"中 A"_s), std::optional(u"%u4E2D%20A"_s));
    EXPECT_EQ(script.call(u"unescape"_s, u"%u4e2d%41"_s), std::optional(u"中A"_s));
    EXPECT_EQ(script.call(u"noSuchFunction"_s, u"x"_s), std::nullopt);
    ASSERT_EQ(script.evaluate(u"function twice(x) { return x + x; } function fail(x) { throw x; } 'defined'"_s),
              std::optional(u"defined"_s));
    EXPECT_EQ(script.call(u"twice"_s, u"ab"_s), std::optional(u"abab"_s));
    EXPECT_EQ(script.call(u"fail"_s, u"thrown"_s), std::nullopt);
    EXPECT_EQ(script.call(u"twice"_s, u"c"_s), std::optional(u"cc"_s)) << "usable after a throw";
}

TEST(ScriptControl, OffersNoWayOutOfTheEngine)
{
    ScriptControl script;
    EXPECT_EQ(script.evaluate(u"[typeof require, typeof print, typeof console, typeof XMLHttpRequest, typeof Qt]"
                              u".join(' ')"_s),
              std::optional(u"undefined undefined undefined undefined undefined"_s));
}

TEST(ScriptControl, StopsAProgramThatRunsPastTheTimeLimit)
{
    ScriptControl script(100ms);
    EXPECT_EQ(script.evaluate(u"for (;;) {}"_s), std::nullopt);
    EXPECT_EQ(script.evaluate(u"'usable again'"_s), std::optional(u"usable again"_s));
    script.evaluate(u"function spin(x) { for (;;) {} }"_s);
    EXPECT_EQ(script.call(u"spin"_s, u"x"_s), std::nullopt);
    EXPECT_EQ(script.call(u"escape"_s, u" "_s), std::optional(u"%20"_s));
}

} // namespace
