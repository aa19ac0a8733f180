/*
 * Feeds the main form's console box along two paths: finished text is followed for players,
 * translated, split into keyword runs and appended as styled pieces, while an unfinished line goes
 * in untranslated and in the default style. Both paths draw nothing while there is no main form.
 */
#include "runtime/ConsoleOutput.h"

#include "app/Launcher.h"
#include "gui/Colour.h"
#include "gui/Form.h"
#include "gui/widgets/LogView.h"
#include "runtime/ConsoleLines.h"
#include "runtime/ConsoleStyles.h"
#include "runtime/ConsoleTranslation.h"
#include "app/PlayerList.h"

using namespace Qt::StringLiterals;

ConsoleKeywordTable& ConsoleKeywordStyles()
{
    // Starts without rows, so text stays in the default style until the first rebuild.
    static ConsoleKeywordTable table;
    return table;
}

void RebuildConsoleKeywordStyles(bool enabled)
{
    ConsoleKeywordStyles() = BuildConsoleKeywordStyles(enabled);
}

namespace {
gui::LogModel::StyleKey styleKey(const ConsoleStyle& style)
{
    return {style.face, style.size, gui::fromWinColour(style.colour)};
}
} // namespace

void ShowConsoleLines(const QStringList& lines, bool lineEnded)
{
    // An empty list adds not even a line end, whereas a list holding one empty line still gives
    // "\n" when ended; {"a", "b"} gives "a\nb\n".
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
    if (!f)
        return;
    gui::LogView* box = f->richEdit(u"超级编辑框_回显文本"_s);
    box->showPartial(text, box->logModel()->styleId(styleKey(ConsoleDefaultStyle())));
}

void ShowCutLineNote(qsizetype droppedBytes)
{
    static_assert(ConsoleLines::kMaxLineBytes == 1024 * 1024, "the note names the cap");
    ColourConsoleText(u"(上一行超过 1 MB,其后 %1 字节已丢弃)\n"_s.arg(droppedBytes));
}

void ColourConsoleText(const QString& text)
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    // Even an empty text takes the place of a partial line shown before it.
    gui::LogView* box = f->richEdit(u"超级编辑框_回显文本"_s);
    gui::LogModel* model = box->logModel();
    const QList<ConsoleRun> runs = ColourRuns(text, ConsoleKeywordStyles(), ConsoleDefaultStyle());
    std::vector<gui::LogModel::Piece> pieces;
    pieces.reserve(size_t(runs.size()));
    // A piece carries only a length, so its place follows from the pieces before it; this relies
    // on the runs covering the text in order without gaps.
    for (const ConsoleRun& run : runs)
        pieces.push_back({run.length, model->styleId(styleKey(run.style))});
    box->appendPieces(text, pieces);
}
