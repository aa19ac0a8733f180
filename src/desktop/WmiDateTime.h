#pragma once

#include <QDateTime>
#include <QString>

// A WMI date-time text "yyyymmddHHMMSS.mmmmmmsUUU" (UUU the offset from UTC in
// minutes, s its sign), e.g. "20240315083005.250000+480", as the moment it names,
// kept at its own offset. A text of any other form gives an invalid date-time.
QDateTime ConvertWmiDateTime(const QString& text);
