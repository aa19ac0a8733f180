#include "gui/widgets/FormWindow.h"

#include <QCloseEvent>

namespace gui {

FormWindow::FormWindow(QWidget* parent) : QWidget(parent, Qt::Window) {}

void FormWindow::closeEvent(QCloseEvent* event)
{
    bool refuse = false;
    Q_EMIT mayClose(&refuse);
    if (refuse) {
        event->ignore();
        return;
    }
    event->accept();
    Q_EMIT closing();
}

void FormWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // A window of fixed size is never maximised: some desktops ignore the size
    // hints, so the request is taken back here.
    if ((windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && minimumSize() == maximumSize()) {
        QMetaObject::invokeMethod(this, [this] {
            setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
            resize(maximumSize());
        }, Qt::QueuedConnection);
    }
    Q_EMIT geometryOrStateChanged();
}

void FormWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    Q_EMIT geometryOrStateChanged();
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Q_EMIT geometryOrStateChanged();
}

} // namespace gui
