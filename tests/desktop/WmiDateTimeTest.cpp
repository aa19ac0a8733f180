#include "desktop/WmiDateTime.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(WmiDateTime, ReadsTheMomentAtItsOwnOffset)
{
    struct Case {
        QString text;
        QDateTime expected;  // invalid: not a WMI date-time
    };
    const Case cases[] = {
        {u"20240315083005.250000+480"_s, QDateTime(QDate(2024, 3, 15), QTime(8, 30, 5, 250), QTimeZone(480 * 60))},
        {u"20231231235959.999999-300"_s, QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59, 999), QTimeZone(-300 * 60))},
        {u"20000101000000.000000+000"_s, QDateTime(QDate(2000, 1, 1), QTime(0, 0), QTimeZone::utc())},
        {u"20240229120000.000000+060"_s, QDateTime(QDate(2024, 2, 29), QTime(12, 0), QTimeZone(3600))},
        // What an unreachable property gives, and texts of other forms.
        {u"0"_s, {}},
        {u""_s, {}},
        {u"20240315083005"_s, {}},
        {u"20240315083005.250000+48"_s, {}},
        {u"20240315083005.250000*480"_s, {}},
        {u"2024031508300x.250000+480"_s, {}},
        {u"2024****083005.250000+480"_s, {}},
        {u"20231301083005.000000+480"_s, {}},  // month 13
        {u"20230229083005.000000+480"_s, {}},  // not a leap year
        {u"20240315246005.000000+480"_s, {}},  // hour 24
        {u"20240315083005.000000+900"_s, {}},  // fifteen hours ahead
    };
    for (const Case& c : cases) {
        const QDateTime got = ConvertWmiDateTime(c.text);
        EXPECT_EQ(got.isValid(), c.expected.isValid()) << c.text.toStdString();
        if (!c.expected.isValid())
            continue;
        EXPECT_EQ(got, c.expected) << c.text.toStdString();
        EXPECT_EQ(got.offsetFromUtc(), c.expected.offsetFromUtc()) << c.text.toStdString();
        EXPECT_EQ(got.time(), c.expected.time()) << c.text.toStdString();
    }
}

TEST(WmiDateTime, SameMomentWhateverTheOffset)
{
    EXPECT_EQ(ConvertWmiDateTime(u"20240315083005.000000+480"_s).toUTC(),
              ConvertWmiDateTime(u"20240315003005.000000+000"_s).toUTC());
    EXPECT_EQ(ConvertWmiDateTime(u"20240315003005.000000+000"_s).toUTC(),
              QDateTime(QDate(2024, 3, 15), QTime(0, 30, 5), QTimeZone::utc()));
}

} // namespace
