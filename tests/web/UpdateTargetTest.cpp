/*
 * Checks how an update's file name is formed from the program folder, program name and version,
 * and which versions may be part of it. A version that fails the check leaves UpdateTargetPath
 * without a value.
 */
#include "web/UpdateTarget.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(UpdateTargetTest, TheVersionMustBeUsableInAFileName)
{
    struct Case {
        QString version;
        bool usable;
    };
    // Separators, wildcards, quotes and control characters up to 0x7F are refused, as is an empty
    // version. Two dots alone pass because the brackets turn them into a plain name such as
    // [..]launcher.
    const Case cases[] = {
        {u"1.1.3.1000"_s, true},
        {u"2.0 beta"_s, true},
        {u"v2-正式版"_s, true},
        {u".."_s, true},
        {u"../1.0"_s, false},
        {u"..\\1.0"_s, false},
        {u"/tmp/x"_s, false},
        {u"1.0:1"_s, false},
        {u"1.0*"_s, false},
        {u"1?0"_s, false},
        {u"1<0>"_s, false},
        {u"1\"0"_s, false},
        {u"1|0"_s, false},
        {u"1.0\n"_s, false},
        {u"1.0\t2"_s, false},
        {u"1.0"_s + QChar(0x7F), false},
        {u""_s, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsVersionUsableInFileName(c.version), c.usable) << c.version.toStdString();
}

TEST(UpdateTargetTest, TargetIsBesideTheProgramAndNamedAfterIt)
{
    EXPECT_EQ(UpdateTargetPath(u"/opt/velmoor"_s, u"launcher"_s, u"1.1.3.1000"_s),
              u"/opt/velmoor/[1.1.3.1000]launcher"_s);
    EXPECT_EQ(UpdateTargetPath(u"/opt/velmoor"_s, u"launcher"_s, u"../1.1.3"_s), std::nullopt);
    EXPECT_EQ(UpdateTargetPath(u"/opt/velmoor"_s, u""_s, u"1.1.3"_s), std::nullopt);
    EXPECT_EQ(PartFilePath(u"/opt/velmoor/[1.1.3.1000]launcher"_s), u"/opt/velmoor/[1.1.3.1000]launcher.part"_s);
}
