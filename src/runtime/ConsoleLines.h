#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Turns the child's output bytes into complete lines of text. Each line is
// decoded on its own, as UTF-8 when its bytes are valid UTF-8 and as GB18030
// otherwise, so a character split between two reads is never broken and a
// server that mixes encodings costs at most the lines that are mixed.
class ConsoleLines {
public:
    // Appends bytes and returns the lines they completed, without line ends
    // (a CR before the LF is dropped).
    QStringList feed(const QByteArray& bytes);
    // The bytes of a line that has not ended yet, decoded; they are taken out,
    // so the rest of that line arrives as a new piece. A character whose bytes
    // have not all arrived stays behind for the next read.
    // At the end of the output (`final`) everything is taken.
    QString takePartial(bool final = false);
    bool hasPartial() const { return !pending_.isEmpty(); }
    void clear() { pending_.clear(); }

private:
    QByteArray pending_;
};
