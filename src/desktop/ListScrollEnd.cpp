/*
 * Both checks share one comparison: Qt's value 90, page 10, maximum 90 become maximum 99, and 10 +
 * 90 = 99 + 1.
 */
#include "desktop/ListScrollEnd.h"

bool ListScrolledToEnd(bool atTop, int position, int page, int maximum)
{
    if (atTop)
        return position == 0;
    return page + position == maximum + 1;
}

bool ScrollBarAtEnd(bool atTop, int value, int pageStep, int maximum)
{
    return ListScrolledToEnd(atTop, value, pageStep, maximum + pageStep - 1);
}
