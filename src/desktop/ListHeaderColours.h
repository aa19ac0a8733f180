#pragma once

#include <QList>
#include <QtGlobal>

// The colours of one column header of a report list. Colours are Windows
// colour values (0x00BBGGRR).
struct HeaderColour {
    int column = -1;
    quint32 textColour = 0;
    quint32 backgroundColour = 0;

    friend bool operator==(const HeaderColour&, const HeaderColour&) = default;
};

// A header without an entry of its own: black on light grey.
inline constexpr quint32 kDefaultHeaderText = 0x000000;
inline constexpr quint32 kDefaultHeaderBackground = 0xC0C0C0;

// The first entry for `column`; without one, an entry of column -1 in the
// default colours.
HeaderColour FindHeaderColour(const QList<HeaderColour>& colours, int column);
