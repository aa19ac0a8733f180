#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// For tests that let the real message box come up: waits (up to ten seconds)
// for the next message box on screen and presses the button that `choose` picks
// from it; none closes it as Escape would.
inline void whenMessageBoxShows(std::function<QAbstractButton*(QMessageBox*)> choose)
{
    auto* poll = new QTimer;
    const QDeadlineTimer deadline(10000);
    QObject::connect(poll, &QTimer::timeout, [poll, deadline, choose] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible())
                continue;
            poll->stop();
            poll->deleteLater();
            if (QAbstractButton* b = choose(box))
                b->click();
            else
                box->reject();
            return;
        }
        if (deadline.hasExpired()) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(10);
}

inline QString standardButtonText(QMessageBox* box, QMessageBox::StandardButton which)
{
    QAbstractButton* b = box->button(which);
    return b ? b->text() : QStringLiteral("<no button>");
}
