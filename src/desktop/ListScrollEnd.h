#pragma once

// Whether a list's vertical scroll bar stands at one of its ends, in the
// scroll bar's terms of the desktop this program comes from: `maximum` is the
// last position the range covers and `page` the positions one page shows, so a
// list scrolled to its end has page + position = maximum + 1. With `atTop`,
// whether it stands at the top (position 0) instead.
bool ListScrolledToEnd(bool atTop, int position, int page, int maximum);

// The same for a scroll bar whose range ends at the last position the bar can
// stand at (as Qt's does): that range's maximum plus the page, less one, is the
// other form's maximum.
bool ScrollBarAtEnd(bool atTop, int value, int pageStep, int maximum);
