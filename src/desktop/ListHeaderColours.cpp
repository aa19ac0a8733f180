/*
 * Searches the entries in order; the fallback's column of -1 marks that none matched.
 */
#include "desktop/ListHeaderColours.h"

HeaderColour FindHeaderColour(const QList<HeaderColour>& colours, int column)
{
    for (const HeaderColour& entry : colours)
        if (entry.column == column)
            return entry;
    return HeaderColour{-1, kDefaultHeaderText, kDefaultHeaderBackground};
}
