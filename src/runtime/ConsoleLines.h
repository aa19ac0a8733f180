#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Turns the child's output bytes into complete lines of text. Each line is
// decoded on its own, in the form DetectTextForm gives its bytes (UTF-8, with
// a stray byte replaced, or GB18030), so a character split between two reads
// is never broken and a server that mixes encodings costs at most the lines
// that are mixed.
//
// A line is kept until it ends, however long the server pauses in it. Its first
// kMaxLineBytes bytes are kept (appended in place, never copied again); the rest
// of a longer line is dropped and counted, so a line without an end cannot eat
// the launcher's memory.
class ConsoleLines {
public:
    static constexpr qsizetype kMaxLineBytes = 1024 * 1024;

    // A line of the last feed() or takeRest() that was longer than the cap:
    // its index in the returned lines and how many of its bytes were dropped.
    struct Cut {
        qsizetype line;
        qsizetype droppedBytes;
        bool operator==(const Cut&) const = default;
    };

    // Appends bytes and returns the lines they completed, without line ends
    // (a CR before the LF is dropped).
    QStringList feed(const QByteArray& bytes);
    // The line that has not ended yet as far as it has come, decoded, for
    // showing while the rest is awaited; it stays until it ends. A character
    // whose bytes have not all arrived is left out.
    QString partialText() const;
    // At the end of the output: the unfinished line, taken out whole.
    QString takeRest();
    bool hasPartial() const { return !pending_.isEmpty() || droppedBytes_ > 0; }
    // The lines cut at the cap among the last feed() or takeRest().
    const QList<Cut>& cuts() const { return cuts_; }
    void clear();

private:
    void keep(const char* data, qsizetype size);
    // Takes the unfinished line out as line `index` of the lines handed back.
    QString takeLine(qsizetype index);

    QByteArray pending_;        // the unfinished line's bytes, at most kMaxLineBytes
    qsizetype droppedBytes_ = 0; // bytes of the unfinished line beyond the cap
    char lastByte_ = 0;          // the unfinished line's last byte, kept or not
    QList<Cut> cuts_;
};
