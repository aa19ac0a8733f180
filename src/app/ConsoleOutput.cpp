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

using namespace Qt::StringLiterals;
using namespace forms;

void RebuildConsoleKeywordStyles(bool enabled)
{
    if (GlobalObjects* g = Globals())
        g->keywordStyles = BuildConsoleKeywordStyles(enabled);
}

namespace {
gui::LogModel::StyleKey styleKey(const ConsoleStyle& style)
{
    return {style.face, style.size, gui::fromWinColour(style.colour)};
}
} // namespace

void ShowConsoleLines(const QStringList& lines, bool lineEnded)
{
    if (lines.isEmpty())
        return;
    QString text = lines.join(QLatin1Char('\n'));
    if (lineEnded)
        text += QLatin1Char('\n');
    // Players are read before translation: a player named WARNER stays WARNER.
    FollowPlayers(text);
    ColourConsoleText(TranslateConsoleText(text));
}

void ShowConsolePartial(const QString& text)
{
    gui::Form* f = app::mainForm();
    GlobalObjects* g = Globals();
    if (!f || !g)
        return;
    gui::LogView* box = (*f)[kConsoleBox];
    box->showPartial(text, box->logModel()->styleId(styleKey(g->consoleStyle)));
}

void ShowCutLineNote(qsizetype droppedBytes)
{
    static_assert(ConsoleLines::kMaxLineBytes == 1024 * 1024, "the note names the cap");
    ColourConsoleText(u"(上一行超过 1 MB,其后 %1 字节已丢弃)\n"_s.arg(droppedBytes));
}

void ColourConsoleText(const QString& text)
{
    gui::Form* f = app::mainForm();
    GlobalObjects* g = Globals();
    if (!f || !g)
        return;
    // Even an empty text takes the place of a partial line shown before it.
    gui::LogView* box = (*f)[kConsoleBox];
    gui::LogModel* model = box->logModel();
    const QList<ConsoleRun> runs = ColourRuns(text, g->keywordStyles, g->consoleStyle);
    std::vector<gui::LogModel::Piece> pieces;
    pieces.reserve(size_t(runs.size()));
    for (const ConsoleRun& run : runs)
        pieces.push_back({run.length, model->styleId(styleKey(run.style))});
    box->appendPieces(text, pieces);
}
