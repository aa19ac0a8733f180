#include "runtime/ConsolePipeline.h"

#include "runtime/ConsoleTranslation.h"
#include "runtime/ServerLines.h"

ConsoleBatch ConsolePipeline::process(const QStringList& lines, bool lastLineEnded,
                                      const QList<ConsoleLines::Cut>& cuts)
{
    ConsoleBatch batch;
    batch.table = table_;
    batch.lastLineEnded = lastLineEnded;
    batch.lines.reserve(lines.size());
    batch.shown.reserve(lines.size());
    batch.runEnds.reserve(size_t(lines.size()));
    batch.runs.reserve(size_t(lines.size()) * 3);
    auto cut = cuts.cbegin();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        processLine(i, lines[i], batch);
        for (; cut != cuts.cend() && cut->line == i; ++cut)
            batch.events.append({ConsoleEvent::Kind::LineCut, i, {}, cut->droppedBytes});
    }
    return batch;
}

void ConsolePipeline::processLine(qsizetype index, const QString& raw, ConsoleBatch& batch)
{
    using Kind = ConsoleEvent::Kind;
    const QString line = StripAnsiSequences(raw);
    batch.lines.append(line);
    // The state markers are looked for in whole lines, and only until the run
    // is online.
    if (!state_.online) {
        const ServerLine said = ClassifyServerLine(line);
        switch (said.kind) {
        case ServerLineKind::Online:
            state_.online = true;
            batch.events.append({Kind::Online, index, state_.version});
            break;
        case ServerLineKind::PortTaken:
            batch.events.append({Kind::PortTaken, index});
            break;
        case ServerLineKind::EulaRequired:
            batch.events.append({Kind::EulaRequired, index});
            break;
        case ServerLineKind::Plain:
            break;
        }
        // The version is read from the start-up line as it passes, so the line
        // that says "Done (" later already finds it.
        if (said.version) {
            state_.version = *said.version;
            batch.events.append({Kind::Version, index, state_.version});
        }
    }
    // Players are read before translation: a player named WARNER stays WARNER.
    for (const PlayerEvent& player : ParsePlayerEvents(line))
        batch.events.append({player.kind == PlayerEventKind::Join ? Kind::PlayerJoined : Kind::PlayerLeft, index,
                             player.name});
    const QString shown = TranslateConsoleText(line);
    AppendKeywordRuns(shown, table_, batch.runs);
    batch.runEnds.push_back(qsizetype(batch.runs.size()));
    batch.shown.append(shown);
}
