/*
 * Stores sent texts and moves a 1-based cursor through them, stopping at the oldest entry and one
 * place past the newest.
 */
#include "runtime/CommandHistory.h"

#include <algorithm>

using namespace Qt::StringLiterals;

void CommandHistoryWalk::add(const QString& text)
{
    if (entries_.isEmpty() || entries_.last() != text)
        entries_.append(text);
    // After "a" and "b" the cursor is 3: up() gives "b", then "a", and stays there; down() gives
    // "b", then the draft.
    cursor_ = int(entries_.size()) + 1;
    draft_.clear();
}

QString CommandHistoryWalk::up()
{
    if (entries_.isEmpty())
        return {};
    cursor_ = std::max(1, cursor_ - 1);
    return entries_.at(cursor_ - 1);
}

QString CommandHistoryWalk::down()
{
    if (entries_.isEmpty())
        return {};
    ++cursor_;
    if (cursor_ > entries_.size()) {
        cursor_ = int(entries_.size()) + 1;
        return draft_.isNull() ? QString(u""_s) : draft_;
    }
    return entries_.at(cursor_ - 1);
}

void CommandHistoryWalk::clear()
{
    entries_.clear();
    cursor_ = 1;
    draft_.clear();
}
