#pragma once

#include <QList>
#include <QString>

#include <optional>

// The program's messages in the status bar's message section, and the order in
// which the section shows them.

enum class StatusKind {
    Information,
    Warning, // warnings and errors alike
};

struct StatusMessage {
    QString text;
    StatusKind kind = StatusKind::Information;
    friend bool operator==(const StatusMessage&, const StatusMessage&) = default;
};

// One section is shared by every message, so a warning must not vanish under
// the next message before it can be read. A warning holds the section for a
// while; what arrives meanwhile waits its turn, oldest first, and the next
// message shows when the hold ends (a waiting warning then holds in its turn).
// An information message shows at once when nothing holds, and is replaced by
// whatever comes next; a waiting one is dropped for any later message, since
// it would only flash by. The warning that holds, told again while nothing
// waits, shows anew and is held anew; a message already last in line is not
// queued twice, and the oldest warnings give way when too many wait.
//
// The queue keeps no time: each step says whether a hold starts, and the
// caller's timer ends it with holdEnded().
class StatusMessageQueue {
public:
    static constexpr int kMaxWaiting = 8;

    // What the section shows from now on; `holds`: a warning, whose hold
    // starts now.
    struct Step {
        QString text;
        bool holds = false;
        friend bool operator==(const Step&, const Step&) = default;
    };

    // A new message; a step when the section changes now.
    std::optional<Step> post(const StatusMessage& message);
    // The hold is over: the next waiting message, if any.
    std::optional<Step> holdEnded();
    // A message that no longer applies leaves the queue; the section is
    // cleared, or shows the next one, when it was showing.
    std::optional<Step> withdraw(const QString& text);

    bool holding() const { return holding_; }
    const QList<StatusMessage>& waiting() const { return waiting_; }

private:
    Step show(const StatusMessage& message);

    std::optional<StatusMessage> shown_;
    bool holding_ = false;
    QList<StatusMessage> waiting_;
};
