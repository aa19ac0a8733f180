#pragma once

#include "runtime/ConsoleColouring.h"
#include "runtime/ConsoleLines.h"
#include "runtime/PlayerEvents.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class QThreadPool;

// What happened at a line of a batch, in line order: it follows the line it
// belongs to.
struct ConsoleEvent {
    enum class Kind {
        Version,       // the start-up line named the game version (`text`)
        Online,        // "Done (": the server is up; `text` is the version known before it
        PortTaken,     // the server's port is in use by another program
        EulaRequired,  // the server wants the EULA accepted first
        PlayerJoined,  // `text` is the player's name as the server wrote it
        PlayerLeft,
        LineCut,       // the line was longer than is kept; `count` bytes were dropped
    };
    Kind kind;
    qsizetype line = 0;
    QString text;
    qsizetype count = 0;

    bool operator==(const ConsoleEvent&) const = default;
};

// Lines of server output after every rule: as read (without colour
// sequences), as shown (translated) with their keyword runs, and what they
// said about the run and its players. Made off the window thread, handed over
// whole.
struct ConsoleBatch {
    // Whole lines without colour sequences; left empty unless asked for.
    QStringList lines;
    // The same lines translated, as the console shows them.
    QStringList shown;
    // The keyword runs of all shown lines one after another; those of line i
    // end at runEnds[i]. Rows name rows of `table`.
    std::vector<KeywordRun> runs;
    std::vector<qsizetype> runEnds;
    // The keyword table the runs were found with.
    ConsoleKeywordTable table;
    // False when the last line is the end of the output without a line end.
    bool lastLineEnded = true;
    QList<ConsoleEvent> events;
    // Which run of the server the lines belong to.
    quint64 run = 0;
    // The server's output has ended with these lines.
    bool outputEnded = false;
};

// The rules a line goes through, in order: colour sequences left out, the
// state markers and the version (only until the server is online), the
// players, the translation and the keyword colours. The state is that of one
// run of the server; one object per run, used on one thread at a time.
class ConsolePipeline {
public:
    struct State {
        bool online = false;
        QString version;
    };

    const State& state() const { return state_; }
    void setState(State state) { state_ = std::move(state); }
    void setKeywordTable(ConsoleKeywordTable table);
    // Whether batches keep the lines as read besides the lines as shown.
    void setKeepReadLines(bool keep) { keepReadLines_ = keep; }

    // `lines` as ConsoleLines gave them, `cuts` its cut lines among them.
    // Lines handed over (moved in) and not kept as read are translated in
    // place, without a copy. With a pool, a large batch is shared out among its threads for the
    // rules that each line goes through on its own; the markers and the
    // version are still read line after line.
    ConsoleBatch process(QStringList lines, bool lastLineEnded, const QList<ConsoleLines::Cut>& cuts = {},
                         QThreadPool* pool = nullptr);

private:
    void readMarkers(const QStringList& lines, QList<ConsoleEvent>& events);

    State state_;
    ConsoleKeywordTable table_;
    KeywordMatcher keywords_;
    bool keepReadLines_ = false;
};
