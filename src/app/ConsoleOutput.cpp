#include "app/ConsoleOutput.h"

#include "app/GlobalObjects.h"
#include "app/Launcher.h"
#include "app/PlayerList.h"
#include "forms/MainWindowUnits.h"
#include "gui/Colour.h"
#include "gui/Form.h"
#include "gui/widgets/LogView.h"
#include "runtime/ConsoleLines.h"
#include "runtime/ConsoleStyles.h"
#include "runtime/ConsoleTranslation.h"
#include "runtime/ServerRun.h"

using namespace Qt::StringLiterals;
using namespace forms;

void RebuildConsoleKeywordStyles(bool enabled)
{
    if (GlobalObjects* g = Globals()) {
        g->keywordStyles = BuildConsoleKeywordStyles(enabled);
        if (g->serverRun)
            g->serverRun->setKeywordTable(g->keywordStyles);
    }
}

namespace {
gui::LogModel::StyleKey styleKey(const ConsoleStyle& style)
{
    return {style.face, style.size, gui::fromWinColour(style.colour)};
}

// The console box, while the window and the program's objects exist.
gui::LogView* consoleBox()
{
    gui::Form* f = app::mainForm();
    return f && Globals() ? (*f)[kConsoleBox] : nullptr;
}
} // namespace

void ShowConsoleLines(const ConsoleBatch& batch, qsizetype from, qsizetype to, bool lineEnded)
{
    gui::LogView* box = consoleBox();
    if (!box || to <= from)
        return;
    const GlobalObjects* g = Globals();
    gui::LogModel* model = box->logModel();
    // The styles of the batch's rows, looked up once; the last is the default.
    std::vector<int> ids;
    ids.reserve(size_t(batch.table.size()) + 1);
    for (const KeywordStyle& row : batch.table)
        ids.push_back(model->styleId(styleKey(row.style)));
    ids.push_back(model->styleId(styleKey(g->consoleStyle)));
    const auto styleOf = [&](int row) { return row == KeywordRun::kDefaultRow ? ids.back() : ids[size_t(row)]; };

    const qsizetype firstRun = from == 0 ? 0 : batch.runEnds[size_t(from - 1)];
    const qsizetype lastRun = batch.runEnds[size_t(to - 1)];
    std::vector<gui::LogModel::Piece> pieces;
    pieces.reserve(size_t(lastRun - firstRun));
    for (qsizetype r = firstRun; r < lastRun; ++r)
        pieces.push_back({batch.runs[size_t(r)].length, styleOf(batch.runs[size_t(r)].row)});
    std::vector<qsizetype> ends;
    ends.reserve(size_t(to - from));
    for (qsizetype i = from; i < to; ++i)
        ends.push_back(batch.runEnds[size_t(i)] - firstRun);
    box->appendLines(from == 0 && to == batch.shown.size() ? batch.shown : batch.shown.mid(from, to - from), pieces,
                     ends, lineEnded);
}

void ShowConsolePartial(const QString& text)
{
    if (gui::LogView* box = consoleBox())
        box->showPartial(text, box->logModel()->styleId(styleKey(Globals()->consoleStyle)));
}

void ShowCutLineNote(qsizetype droppedBytes)
{
    static_assert(ConsoleLines::kMaxLineBytes == 1024 * 1024, "the note names the cap");
    ColourConsoleText(u"(上一行超过 1 MB,其后 %1 字节已丢弃)\n"_s.arg(droppedBytes));
}

void ColourConsoleText(const QString& text)
{
    gui::LogView* box = consoleBox();
    if (!box)
        return;
    const GlobalObjects* g = Globals();
    // Even an empty text takes the place of a partial line shown before it.
    gui::LogModel* model = box->logModel();
    const QList<ConsoleRun> runs = ColourRuns(text, g->keywordStyles, g->consoleStyle);
    std::vector<gui::LogModel::Piece> pieces;
    pieces.reserve(size_t(runs.size()));
    for (const ConsoleRun& run : runs)
        pieces.push_back({run.length, model->styleId(styleKey(run.style))});
    box->appendPieces(text, pieces);
}
