/*
 * Ties the console log, the send box and the quick-command combo to the server run. Output arrives
 * as batches already cut into keyword runs, as a partial line or as plain text, and becomes styled
 * pieces for the log model. Input goes the other way: Enter or the button joins the chosen quick
 * command and the typed text, hands it on and records the typed part in the history. The
 * constructor only registers handlers; the widgets are reached through the form given to attach,
 * so attach has to come before the events.
 */
#include "app/ConsolePage.h"

#include "app/PlayerList.h"
#include "app/ServerCommands.h"
#include "app/StatusLine.h"
#include "forms/MainWindowUnits.h"
#include "gui/Colour.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/KeyCodes.h"
#include "gui/ShellOpen.h"
#include "gui/UnitEvent.h"
#include "gui/widgets/LogView.h"
#include "runtime/CommandHistory.h"
#include "runtime/ConsolePipeline.h"
#include "runtime/ConsoleStyles.h"
#include "runtime/ServerRun.h"
#include "web/MakerAddresses.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace forms;

namespace {
constexpr quint32 kHintColour = 0x808080;
constexpr quint32 kTypedColour = 0;

gui::LogModel::StyleKey styleKey(const ConsoleStyle& style)
{
    return {style.face, style.size, gui::fromWinColour(style.colour)};
}

// The text alone does not decide it, since a user may type the very words of the hint. Those stand
// in the typed colour, so code that puts in or removes the hint must change text and colour
// together.
bool showsHint(const QLineEdit* box)
{
    return box->text() == kSendHint && gui::textColour(box) == kHintColour;
}
} // namespace

ConsolePage::ConsolePage(gui::EventRegistry& r, ServerRun& run, CommandHistoryWalk& history,
                         const ConsoleStyle& defaultStyle, ConsoleKeywordTable& keywordStyles)
    : run_(run), history_(history), defaultStyle_(defaultStyle), keywordStyles_(keywordStyles)
{
    using Handler = gui::EventRegistry::Handler;
    r.on(kSendBox, gui::ev::KeyDown, Handler([this](gui::UnitEvent& e) { onSendBoxKeyDown(e.keyCode); }));
    r.on(kSendBox, gui::ev::KeyUp, Handler([this](gui::UnitEvent& e) { onSendBoxKeyUp(e.keyCode); }));
    r.on(kSendBox, gui::ev::FocusIn, [this] { showSendHint(); });
    r.on(kSendBox, gui::ev::FocusOut, [this] { onSendBoxFocus(); });
    r.on(kSendCommandButton, gui::ev::Click, [this] { sendConsoleCommand(); });
    r.on(kQuickCommandCombo, gui::ev::Changed, [this] { onQuickCommandChanged(); });
    r.on(kConsoleBox, gui::ev::Changed, [](gui::Form& f) { FollowConsoleScroll(f); });
    r.on(kColouringBox, gui::ev::Click, [this] { rebuildKeywordStyles((*form_)[kColouringBox]->isChecked()); });
}

void ConsolePage::attach(gui::Form& form)
{
    form_ = &form;
}

// Gives null until attach has run, which the display methods take as nothing to do.
gui::LogView* ConsolePage::consoleBox() const
{
    return form_ ? (*form_)[kConsoleBox] : nullptr;
}

QLineEdit* ConsolePage::sendBox() const
{
    return form_ ? (*form_)[kSendBox] : nullptr;
}

// The assignment writes through the reference into the program's table, and the run is told
// afterwards so that it gets the new one. Text already in the box is not recoloured here.
void ConsolePage::rebuildKeywordStyles(bool enabled)
{
    keywordStyles_ = BuildConsoleKeywordStyles(enabled);
    run_.setKeywordTable(keywordStyles_);
}

void ConsolePage::showConsoleLines(const ConsoleBatch& batch, qsizetype from, qsizetype to, bool lineEnded)
{
    gui::LogView* box = consoleBox();
    if (!box || to <= from)
        return;
    gui::LogModel* model = box->logModel();
    // The styles of the batch's rows, looked up once; the last is the default.
    std::vector<int> ids;
    // One slot more than the table has rows, for the default style. Run rows are indexes into the
    // table the batch carries, so a keywordStyles_ rebuilt in the meantime cannot shift them.
    ids.reserve(size_t(batch.table.size()) + 1);
    for (const KeywordStyle& row : batch.table)
        ids.push_back(model->styleId(styleKey(row.style)));
    ids.push_back(model->styleId(styleKey(defaultStyle_)));
    const auto styleOf = [&](int row) { return row == KeywordRun::kDefaultRow ? ids.back() : ids[size_t(row)]; };

    // runEnds holds, per line, the index just past its last run. With runEnds {2, 5, 6}, from 1
    // and to 3, the runs are 2 to 5 and the ends, counted from the first run passed on, become {3,
    // 4}.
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
    // A full range passes the list as it is; a part is cut out so that lines, pieces and ends all
    // start at from.
    box->appendLines(from == 0 && to == batch.shown.size() ? batch.shown : batch.shown.mid(from, to - from), pieces,
                     ends, lineEnded);
}

void ConsolePage::showConsolePartial(const QString& text)
{
    if (gui::LogView* box = consoleBox())
        box->showPartial(text, box->logModel()->styleId(styleKey(defaultStyle_)));
}

// Does its own colouring with the table now in use, unlike showConsoleLines, whose runs come with
// the batch. Pieces hold lengths and no offsets, so they must stay in text order.
void ConsolePage::colourConsoleText(const QString& text)
{
    gui::LogView* box = consoleBox();
    if (!box)
        return;
    // Even an empty text takes the place of a partial line shown before it.
    gui::LogModel* model = box->logModel();
    const QList<ConsoleRun> runs = ColourRuns(text, keywordStyles_, defaultStyle_);
    std::vector<gui::LogModel::Piece> pieces;
    pieces.reserve(size_t(runs.size()));
    for (const ConsoleRun& run : runs)
        pieces.push_back({run.length, model->styleId(styleKey(run.style))});
    box->appendPieces(text, pieces);
}

void ConsolePage::sendConsoleCommand()
{
    QLineEdit* box = sendBox();
    if (!box)
        return;
    // A visible hint counts as empty input, so it is neither sent nor remembered.
    const QString input = showsHint(box) ? QString() : box->text();
    const QComboBox* quick = (*form_)[kQuickCommandCombo];
    const int q = quick->currentIndex();
    // Index 0 and no selection (-1) add no prefix. With "say" chosen and "hello" typed the command
    // is "say hello", while the history below gets only "hello".
    const QString command = q > 0 ? quick->itemText(q) + u" "_s + input : input;
    // This only warns; the command is still handed to SendServerCommand.
    if (!command.isEmpty() && !run_.processRunning())
        StatusLineOf(*form_).post(kCommandWithoutServerMessage, StatusKind::Warning);
    SendServerCommand(command);
    if (!input.isEmpty())
        history_.add(input);
    box->clear();
}

void ConsolePage::onSendBoxKeyDown(int keyCode)
{
    QString shown;
    switch (keyCode) {
    case gui::KeyEnter: sendConsoleCommand(); return;
    case gui::KeyUp: shown = history_.up(); break;
    case gui::KeyDown: shown = history_.down(); break;
    default: return;
    }
    QLineEdit* box = sendBox();
    // A null string means the walk has nothing to show and leaves the box alone. An empty but
    // non-null one does replace the text.
    if (box && !shown.isNull()) {
        gui::setTextColour(box, kTypedColour);
        box->setText(shown);
        box->end(false);
    }
}

// By key-up the box already holds the edited text, which becomes the draft. Up and Down are left
// out because the box may then show a history entry, which would overwrite the draft.
void ConsolePage::onSendBoxKeyUp(int keyCode)
{
    const QLineEdit* box = sendBox();
    if (box && keyCode != gui::KeyUp && keyCode != gui::KeyDown)
        history_.setDraft(box->text());
}

void ConsolePage::showSendHint()
{
    QLineEdit* box = sendBox();
    if (box && showsHint(box)) {
        box->clear();
        gui::setTextColour(box, kTypedColour);
    }
}

void ConsolePage::onSendBoxFocus()
{
    QLineEdit* box = sendBox();
    // The hint goes only into an empty box that has the typed colour, and takes the grey with it
    // so that showsHint recognises it later.
    if (box && box->text().isEmpty() && gui::textColour(box) == kTypedColour) {
        box->setText(kSendHint);
        box->setCursorPosition(0);
        gui::setTextColour(box, kHintColour);
    }
}

void ConsolePage::onQuickCommandChanged()
{
    QComboBox* quick = form_ ? (*form_)[kQuickCommandCombo] : nullptr;
    // This entry opens a help page and is no command. Going back to index 0 keeps it from being
    // used as a prefix by the next send.
    if (quick && quick->currentText() == u"如何自定义快捷命令"_s) {
        ShellOpen(QString::fromUtf8(maker::kQuickCommandDocs));
        quick->setCurrentIndex(0);
    }
}
