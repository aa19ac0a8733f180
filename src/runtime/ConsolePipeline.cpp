#include "runtime/ConsolePipeline.h"

#include "runtime/ConsoleTranslation.h"
#include "runtime/ServerLines.h"

#include <QSemaphore>
#include <QThreadPool>

namespace {

using Kind = ConsoleEvent::Kind;

// Batches smaller than this are not worth waking other threads for.
constexpr qsizetype kLinesPerPart = 256;

// Lines [from, to) through the rules that need no other line: colour
// sequences out, players read, translation, keyword runs. Run ends and
// events count from the start of the part.
struct Part {
    qsizetype from = 0;
    qsizetype to = 0;
    QStringList lines;
    QStringList shown;
    std::vector<KeywordRun> runs;
    std::vector<qsizetype> runEnds;
    QList<ConsoleEvent> players;
};

// `input` is the batch's own list; its lines are taken, unless they are to be
// kept as read, so that the translation can rewrite them in place.
void processPart(QString* input, bool keepRead, const KeywordMatcher& keywords, Part& part)
{
    // Built in locals and moved into the part at the end: parts lie side by
    // side, and threads writing next to each other would slow each other down.
    const qsizetype count = part.to - part.from;
    QStringList lines;
    QStringList shown;
    std::vector<KeywordRun> runs;
    std::vector<qsizetype> runEnds;
    QList<ConsoleEvent> players;
    if (keepRead)
        lines.reserve(count);
    shown.reserve(count);
    runEnds.reserve(size_t(count));
    runs.reserve(size_t(count) * 3);
    for (qsizetype i = part.from; i < part.to; ++i) {
        QString line = StripAnsiSequences(keepRead ? input[i] : std::exchange(input[i], QString()));
        // Players are read before translation: a player named WARNER stays WARNER.
        for (const PlayerEvent& player : ParsePlayerEvents(line))
            players.append({player.kind == PlayerEventKind::Join ? Kind::PlayerJoined : Kind::PlayerLeft, i,
                            player.name});
        if (keepRead)
            lines.append(line);
        QString translated = TranslateConsoleText(std::move(line));
        keywords.appendRuns(translated, runs);
        runEnds.push_back(qsizetype(runs.size()));
        shown.append(std::move(translated));
    }
    part.lines = std::move(lines);
    part.shown = std::move(shown);
    part.runs = std::move(runs);
    part.runEnds = std::move(runEnds);
    part.players = std::move(players);
}

} // namespace

void ConsolePipeline::setKeywordTable(ConsoleKeywordTable table)
{
    table_ = std::move(table);
    keywords_ = KeywordMatcher(table_);
}

ConsoleBatch ConsolePipeline::process(QStringList lines, bool lastLineEnded, const QList<ConsoleLines::Cut>& cuts,
                                      QThreadPool* pool)
{
    const qsizetype count = lines.size();
    // What each line said about the run, read line after line before the
    // lines are taken apart.
    QList<ConsoleEvent> markers;
    readMarkers(lines, markers);

    qsizetype partCount = 1;
    if (pool && count >= 2 * kLinesPerPart)
        partCount = std::min<qsizetype>(count / kLinesPerPart, pool->maxThreadCount() + 1);
    std::vector<Part> parts(static_cast<size_t>(partCount));
    for (qsizetype p = 0; p < partCount; ++p) {
        parts[size_t(p)].from = count * p / partCount;
        parts[size_t(p)].to = count * (p + 1) / partCount;
    }
    // Each part takes lines from its own stretch of the list, which is made
    // this batch's own before any thread starts.
    QString* input = lines.data();
    const bool keepRead = keepReadLines_;
    // This thread takes the first part itself. The pool's threads are kept
    // between batches (waiting for the pool to finish would end them), each
    // part's end counted by the semaphore.
    QSemaphore partsDone;
    for (size_t p = 1; p < parts.size(); ++p)
        pool->start([input, keepRead, this, &part = parts[p], &partsDone] {
            processPart(input, keepRead, keywords_, part);
            partsDone.release();
        });
    processPart(input, keepRead, keywords_, parts[0]);
    partsDone.acquire(int(parts.size()) - 1);

    ConsoleBatch batch;
    batch.table = table_;
    batch.lastLineEnded = lastLineEnded;
    if (parts.size() == 1) {
        Part& only = parts[0];
        batch.lines = std::move(only.lines);
        batch.shown = std::move(only.shown);
        batch.runs = std::move(only.runs);
        batch.runEnds = std::move(only.runEnds);
    } else {
        if (keepRead)
            batch.lines.reserve(count);
        batch.shown.reserve(count);
        batch.runEnds.reserve(size_t(count));
        for (const Part& part : parts) {
            const qsizetype offset = qsizetype(batch.runs.size());
            batch.lines.append(part.lines);
            batch.shown.append(part.shown);
            batch.runs.insert(batch.runs.end(), part.runs.begin(), part.runs.end());
            for (const qsizetype end : part.runEnds)
                batch.runEnds.push_back(offset + end);
        }
    }

    // What each line said, in line order: its markers and version, then its
    // players, then the note that it was cut.
    if (markers.isEmpty() && cuts.isEmpty() && parts.size() == 1) {
        batch.events = std::move(parts[0].players);
        return batch;
    }
    auto marker = markers.cbegin();
    auto cut = cuts.cbegin();
    for (const Part& part : parts) {
        auto player = part.players.cbegin();
        for (qsizetype i = part.from; i < part.to; ++i) {
            for (; marker != markers.cend() && marker->line == i; ++marker)
                batch.events.append(*marker);
            for (; player != part.players.cend() && player->line == i; ++player)
                batch.events.append(*player);
            for (; cut != cuts.cend() && cut->line == i; ++cut)
                batch.events.append({Kind::LineCut, i, {}, cut->droppedBytes});
        }
    }
    return batch;
}

void ConsolePipeline::readMarkers(const QStringList& lines, QList<ConsoleEvent>& events)
{
    // The state markers are looked for in whole lines as read, and only until
    // the run is online.
    for (qsizetype i = 0; i < lines.size() && !state_.online; ++i) {
        const ServerLine said = ClassifyServerLine(StripAnsiSequences(lines[i]));
        switch (said.kind) {
        case ServerLineKind::Online:
            state_.online = true;
            events.append({Kind::Online, i, state_.version});
            break;
        case ServerLineKind::PortTaken:
            events.append({Kind::PortTaken, i});
            break;
        case ServerLineKind::EulaRequired:
            events.append({Kind::EulaRequired, i});
            break;
        case ServerLineKind::Plain:
            break;
        }
        // The version is read from the start-up line as it passes, so the line
        // that says "Done (" later already finds it.
        if (said.version) {
            state_.version = *said.version;
            events.append({Kind::Version, i, state_.version});
        }
    }
}
