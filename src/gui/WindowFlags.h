#pragma once

#include <Qt>

class QWidget;

namespace gui {

// Turns one window flag of `window` on or off. Changing a flag hides a window;
// one that was visible is shown again. Nothing happens when the flag already
// stands as asked.
void setWindowFlagKeepingVisible(QWidget* window, Qt::WindowType flag, bool on);

} // namespace gui
