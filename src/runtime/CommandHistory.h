#pragma once

#include <QString>
#include <QStringList>

// The input history: every sent text, oldest first, no repeat of the newest.
class CommandHistoryWalk {
public:
    void add(const QString& text);
    // The entry shown by Up, or a null text when the history is empty.
    QString up();
    // The entry shown by Down; past the newest entry the draft comes back.
    QString down();
    void setDraft(const QString& draft) { draft_ = draft; }
    const QStringList& entries() const { return entries_; }
    void clear();

private:
    QStringList entries_;
    int cursor_ = 1;     // 1-based; count + 1 is past the newest entry
    QString draft_;
};
