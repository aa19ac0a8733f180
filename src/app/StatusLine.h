#pragma once

#include "desktop/StatusMessages.h"

#include <QObject>
#include <QTimer>

namespace gui {
class Form;
}

// Section 1 of a window's status bar, where the program's messages show one
// after another in the order of StatusMessageQueue: a warning holds the
// section for kWarningHoldMs before a later message takes its place.
class StatusLine : public QObject {
    Q_OBJECT
public:
    static constexpr int kWarningHoldMs = 5000;

    explicit StatusLine(gui::Form& form);

    void post(const QString& text, StatusKind kind);
    void withdraw(const QString& text);

    const StatusMessageQueue& queue() const { return queue_; }
    // The hold, for tests that step time: running while a warning holds.
    const QTimer& holdTimer() const { return hold_; }
    // Ends the hold now, as its timer does.
    void endHold();

    struct Testing {
        // The hold of the status lines made from now on (0: kWarningHoldMs).
        static void setHoldMs(int ms);
    };

private:
    void apply(const std::optional<StatusMessageQueue::Step>& step);

    gui::Form& form_;
    StatusMessageQueue queue_;
    QTimer hold_;
};

// The window's status line, made with its first message; it lives as long as
// the window's form.
StatusLine& StatusLineOf(gui::Form& form);
// The main window's; nullptr while there is none.
StatusLine* MainStatusLine();
