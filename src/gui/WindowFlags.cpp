#include "gui/WindowFlags.h"

#include <QWidget>

namespace gui {

void setWindowFlagKeepingVisible(QWidget* window, Qt::WindowType flag, bool on)
{
    if (!window || window->windowFlags().testFlag(flag) == on)
        return;
    const bool wasVisible = window->isVisible();
    window->setWindowFlag(flag, on);
    if (wasVisible)
        window->show();
}

} // namespace gui
