#include "desktop/StatusMessages.h"

StatusMessageQueue::Step StatusMessageQueue::show(const StatusMessage& message)
{
    shown_ = message;
    holding_ = message.kind == StatusKind::Warning;
    return {message.text, holding_};
}

std::optional<StatusMessageQueue::Step> StatusMessageQueue::post(const StatusMessage& message)
{
    if (!waiting_.isEmpty() && waiting_.last().kind == StatusKind::Information)
        waiting_.removeLast();
    // Nothing holds, or the message is the one that holds and nothing waits:
    // it shows now (a warning told again is held anew).
    if (!holding_ || (waiting_.isEmpty() && shown_ == message))
        return show(message);
    if (!waiting_.isEmpty() && waiting_.last() == message)
        return std::nullopt;
    waiting_.append(message);
    if (waiting_.size() > kMaxWaiting)
        waiting_.removeFirst();
    return std::nullopt;
}

std::optional<StatusMessageQueue::Step> StatusMessageQueue::holdEnded()
{
    holding_ = false;
    if (waiting_.isEmpty())
        return std::nullopt;
    return show(waiting_.takeFirst());
}

std::optional<StatusMessageQueue::Step> StatusMessageQueue::withdraw(const QString& text)
{
    waiting_.removeIf([&text](const StatusMessage& m) { return m.text == text; });
    if (!shown_ || shown_->text != text)
        return std::nullopt;
    shown_.reset();
    holding_ = false;
    if (!waiting_.isEmpty())
        return show(waiting_.takeFirst());
    return Step{};
}
