#include "runtime/ConsoleOutput.h"

#include "app/Launcher.h"
#include "gui/Colour.h"
#include "gui/Fonts.h"
#include "gui/Form.h"
#include "gui/widgets/LogView.h"
#include "runtime/ConsoleStyles.h"
#include "runtime/ConsoleTranslation.h"
#include "app/PlayerList.h"

using namespace Qt::StringLiterals;

ConsoleKeywordTable& ConsoleKeywordStyles()
{
    static ConsoleKeywordTable table;
    return table;
}

void RebuildConsoleKeywordStyles(bool enabled)
{
    ConsoleKeywordStyles() = BuildConsoleKeywordStyles(enabled);
}

namespace {

// The box's style id of a console style; fonts are made once per style. The
// console uses a handful of styles, so a short list beats hashing.
int styleIdFor(gui::LogModel* model, const ConsoleStyle& style)
{
    struct Known {
        ConsoleStyle style;
        int id;
    };
    static std::vector<Known> known;
    static const gui::LogModel* knownModel = nullptr;
    if (knownModel != model) {
        known.clear();
        knownModel = model;
    }
    for (const Known& k : known)
        if (k.style.colour == style.colour && k.style.size == style.size && k.style.face == style.face)
            return k.id;
    const int id = model->styleId(gui::TextStyle{gui::makeFont(style.face, style.size), gui::fromWinColour(style.colour)});
    known.push_back({style, id});
    return id;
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

void ColourConsoleText(const QString& text)
{
    gui::Form* f = app::mainForm();
    if (!f || text.isEmpty())
        return;
    gui::LogView* box = f->richEdit(u"超级编辑框_回显文本"_s);
    gui::LogModel* model = box->logModel();
    const QList<ConsoleRun> runs = ColourRuns(text, ConsoleKeywordStyles(), ConsoleDefaultStyle());
    std::vector<gui::LogModel::Piece> pieces;
    pieces.reserve(size_t(runs.size()));
    for (const ConsoleRun& run : runs)
        pieces.push_back({run.length, styleIdFor(model, run.style)});
    box->appendPieces(text, pieces);
}
