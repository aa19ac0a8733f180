// The order in which the status bar's message section shows the program's
// messages: warnings held until they can be read, the rest in turn.
#include "desktop/StatusMessages.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

using Step = StatusMessageQueue::Step;

constexpr StatusKind kInfo = StatusKind::Information;
constexpr StatusKind kWarning = StatusKind::Warning;

// One thing that happens to the queue, and the step it must give.
struct Event {
    enum What { Post, HoldEnds, Withdraw } what;
    QString text;
    // Only a Post event reads this; holdEnds and withdraw fill it with kInfo, which the test loop
    // never looks at.
    StatusKind kind = kInfo;
    // Empty means the queue must answer with no step, so the section stays as it is. That differs
    // from a step with empty text, which clears the section.
    std::optional<Step> step;
};

Event post(const QString& text, StatusKind kind, std::optional<Step> step)
{
    return {Event::Post, text, kind, step};
}
Event holdEnds(std::optional<Step> step)
{
    return {Event::HoldEnds, {}, kInfo, step};
}
Event withdraw(const QString& text, std::optional<Step> step)
{
    return {Event::Withdraw, text, kInfo, step};
}
Step shows(const QString& text)
{
    return {text, false};
}
// A held step: messages posted after it wait until holdEnded or withdraw lets the next one
// through.
Step holds(const QString& text)
{
    return {text, true};
}

// Each story runs on a queue of its own. waitingAtEnd lists the texts still in line, in order,
// without the message being shown.
struct Story {
    const char* name;
    std::vector<Event> events;
    QStringList waitingAtEnd;
};

TEST(StatusMessages, EachMessageShowsInItsTurn)
{
    const QString config = u"config.ini 无法读取"_s;
    const QString tasks = u"task.json 已损坏"_s;
    const QString update = u"有新版本 1.1.3：Quillorn我的世界Velmoor"_s;
    // Two rules are easy to mix up here. With w holding and nothing waiting, posting w again shows
    // it anew; with w2 in line behind it, the same post puts w behind w2. An information message
    // that waits is replaced by the next post of either kind: a waits, b takes its place, then w2
    // takes b's, which leaves only w2.
    const Story stories[] = {
        {"information replaces information at once",
         {post(u"a"_s, kInfo, shows(u"a"_s)), post(u"b"_s, kInfo, shows(u"b"_s))},
         {}},
        {"the start-up warnings are each held, then the update check's message shows",
         {post(config, kWarning, holds(config)), post(tasks, kWarning, std::nullopt), post(update, kInfo, std::nullopt),
          holdEnds(holds(tasks)), holdEnds(shows(update)), holdEnds(std::nullopt)},
         {}},
        {"a warning after an information message shows at once",
         {post(u"a"_s, kInfo, shows(u"a"_s)), post(u"w"_s, kWarning, holds(u"w"_s))},
         {}},
        {"a warning whose hold is over gives way at once",
         {post(u"w"_s, kWarning, holds(u"w"_s)), holdEnds(std::nullopt), post(u"a"_s, kInfo, shows(u"a"_s))},
         {}},
        {"a waiting information message gives way to any later one",
         {post(u"w"_s, kWarning, holds(u"w"_s)), post(u"a"_s, kInfo, std::nullopt), post(u"b"_s, kInfo, std::nullopt),
          post(u"w2"_s, kWarning, std::nullopt)},
         {u"w2"_s}},
        {"the last information message waits behind the warnings",
         {post(u"w"_s, kWarning, holds(u"w"_s)), post(u"w2"_s, kWarning, std::nullopt),
          post(u"a"_s, kInfo, std::nullopt)},
         {u"w2"_s, u"a"_s}},
        {"the warning that holds, told again, is shown and held anew",
         {post(u"w"_s, kWarning, holds(u"w"_s)), post(u"w"_s, kWarning, holds(u"w"_s))},
         {}},
        {"a message already last in line is not queued twice",
         {post(u"w"_s, kWarning, holds(u"w"_s)), post(u"w2"_s, kWarning, std::nullopt),
          post(u"w2"_s, kWarning, std::nullopt), post(u"w"_s, kWarning, std::nullopt)},
         {u"w2"_s, u"w"_s}},
        {"a warning withdrawn while it holds lets the next one show",
         {post(u"w"_s, kWarning, holds(u"w"_s)), post(u"a"_s, kInfo, std::nullopt), withdraw(u"w"_s, shows(u"a"_s))},
         {}},
        {"a withdrawn warning with nothing behind it leaves the section empty",
         {post(u"w"_s, kWarning, holds(u"w"_s)), withdraw(u"w"_s, shows(QString()))},
         {}},
        {"a waiting message withdrawn never shows",
         {post(u"w"_s, kWarning, holds(u"w"_s)), post(u"w2"_s, kWarning, std::nullopt), withdraw(u"w2"_s, std::nullopt),
          holdEnds(std::nullopt)},
         {}},
        {"withdrawing what is not there changes nothing",
         {post(u"a"_s, kInfo, shows(u"a"_s)), withdraw(u"b"_s, std::nullopt)},
         {}},
    };
    for (const Story& story : stories) {
        SCOPED_TRACE(story.name);
        StatusMessageQueue queue;
        int i = 0;
        for (const Event& e : story.events) {
            // Starts empty for each event, so an answer from the event before cannot be compared
            // by mistake.
            std::optional<Step> step;
            switch (e.what) {
            case Event::Post: step = queue.post({e.text, e.kind}); break;
            case Event::HoldEnds: step = queue.holdEnded(); break;
            case Event::Withdraw: step = queue.withdraw(e.text); break;
            }
            EXPECT_EQ(step.has_value(), e.step.has_value()) << "event " << i;
            // Both sides must hold a step before they are dereferenced; when only one does, the
            // check above has already reported it and the story goes on.
            if (step && e.step) {
                EXPECT_EQ(step->text, e.step->text) << "event " << i;
                EXPECT_EQ(step->holds, e.step->holds) << "event " << i;
            }
            ++i;
        }
        // The order counts as much as the content, so the texts are gathered in queue order and
        // compared as a list.
        QStringList waiting;
        for (const StatusMessage& m : queue.waiting())
            waiting << m.text;
        EXPECT_EQ(waiting, story.waitingAtEnd);
    }
}

// Warnings that come faster than they can be read: the newest wait, the
// oldest give way.
TEST(StatusMessages, TooManyWaitingWarningsDropTheOldest)
{
    StatusMessageQueue queue;
    // This one is shown at once and holds, so it takes no place in line. Without it the loop's
    // first warning would be shown instead of waiting.
    ASSERT_TRUE(queue.post({u"first"_s, kWarning}));
    // Three more than fit: the numbers run from 0 to kMaxWaiting + 2, so 0, 1 and 2 are dropped
    // and 3 becomes the first in line.
    for (int i = 0; i < StatusMessageQueue::kMaxWaiting + 3; ++i)
        EXPECT_FALSE(queue.post({QString::number(i), kWarning}));
    // Fatal on purpose, because first() and last() below need a list that is not empty.
    ASSERT_EQ(queue.waiting().size(), StatusMessageQueue::kMaxWaiting);
    EXPECT_EQ(queue.waiting().first().text, u"3"_s);
    EXPECT_EQ(queue.waiting().last().text, QString::number(StatusMessageQueue::kMaxWaiting + 2));
    // Dropping from the line leaves the shown warning and its hold alone.
    EXPECT_TRUE(queue.holding());
}

} // namespace
