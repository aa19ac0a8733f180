/*
 * Shows a LogModel in a list view at a bounded rate and paints its rows from their runs. The
 * append methods change the model at once, start a single-shot timer and emit appended(). When the
 * timer fires, flushNow() publishes the rows, widens them if a longer line has come, and only then
 * does a requested scroll. Painting takes lines from lineForRow() rather than data(), since the
 * fonts and colours are found through the runs.
 */
#include "gui/widgets/LogView.h"

#include "gui/Interaction.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace gui {

namespace {
constexpr int kFrameIntervalMs = 33;

// The advance of the character at `i` (a surrogate pair counts as one), and `i`
// moved past it. Single characters are looked up, not shaped, so a long line
// can be measured without laying it out.
int advanceAt(const QFontMetrics& fm, QStringView text, qsizetype& i)
{
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        i += 2;
        return fm.horizontalAdvance(text.mid(i - 2, 2).toString());
    }
    return fm.horizontalAdvance(text[i++]);
}

// Kerning and ligatures are not counted, so the sum can differ a little from the drawn width.
int advanceWithoutShaping(const QFontMetrics& fm, QStringView text)
{
    int width = 0;
    for (qsizetype i = 0; i < text.size();)
        width += advanceAt(fm, text, i);
    return width;
}

// Paints one line as its coloured runs; every run is drawn in its own font.
// Only the characters that fall into the view are laid out and drawn, so a long
// line costs no more to paint than a short one.
class RunDelegate : public QStyledItemDelegate {
public:
    RunDelegate(LogModel* model, LogView* view) : QStyledItemDelegate(view), model_(model), view_(view) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (option.state & QStyle::State_Selected)
            p->fillRect(option.rect, option.palette.highlight());
        // Null for a row whose line was trimmed since the last flush; it shows at most its
        // selection background until the next one.
        const LogModel::Line* line = model_->lineForRow(index.row());
        if (!line)
            return;
        const QRect shown = option.rect.intersected(view_->viewport()->rect());
        // Scrolled sideways, a row starts left of the view: at an offset of 500 pixels rect.left()
        // is -500 and x begins at -498.
        int x = option.rect.left() + 2;
        const int right = option.rect.right();
        for (const LogModel::Run& run : line->runs) {
            if (x > shown.right())
                break;
            const TextStyle& st = model_->style(run.style);
            const QFontMetrics fm(st.font);
            const QStringView piece = QStringView(line->text).mid(run.start, run.length);
            // Step over what lies left of the view, then take what fits in it.
            qsizetype from = 0;
            while (from < piece.size()) {
                qsizetype next = from;
                const int w = advanceAt(fm, piece, next);
                if (x + w >= shown.left())
                    break;
                x += w;
                from = next;
            }
            qsizetype to = from;
            // The position is tested before each character is added, so one that straddles the
            // right edge is still drawn.
            for (int end = x; to < piece.size() && end <= shown.right();)
                end += advanceAt(fm, piece, to);
            // A run wholly left of the view: x has already been moved to where the next run
            // starts.
            if (to == from)
                continue;
            const QString visible = piece.mid(from, to - from).toString();
            p->setFont(st.font);
            p->setPen((option.state & QStyle::State_Selected) ? option.palette.highlightedText().color() : st.colour);
            const QRect r(x, option.rect.top(), right - x + 1, option.rect.height());
            p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, visible);
            x += fm.horizontalAdvance(visible);
        }
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return QSize(std::max(view_->viewport()->width(), view_->contentWidth()), QFontMetrics(option.font).height() + 2);
    }

private:
    LogModel* model_;
    LogView* view_;
};
} // namespace

LogView::LogView(QWidget* parent) : QListView(parent), model_(new LogModel(10000, this))
{
    setModel(model_);
    setItemDelegate(new RunDelegate(model_, this));
    // The view takes one row's size for all rows, so it needn't measure each line. This is why
    // sizeHint() ignores its index and returns the width of the widest line.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    flushTimer_.setSingleShot(true);
    flushTimer_.setInterval(kFrameIntervalMs);
    connect(&flushTimer_, &QTimer::timeout, this, &LogView::flushNow);
}

void LogView::appendText(const QString& text, const TextStyle& style)
{
    model_->append(text, model_->styleId(style));
    scheduleFlush();
    // Sent before the view has the new rows. A handler that calls scrollToEnd() still ends up at
    // them, as the scroll waits for the same flush.
    Q_EMIT appended();
}

void LogView::appendPieces(const QString& text, const std::vector<LogModel::Piece>& pieces)
{
    model_->append(text, pieces);
    scheduleFlush();
    Q_EMIT appended();
}

void LogView::appendLines(const QStringList& texts, const std::vector<LogModel::Piece>& pieces,
                          const std::vector<qsizetype>& pieceEnds, bool lastEnded)
{
    qsizetype from = 0;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const qsizetype to = pieceEnds[size_t(i)];
        model_->appendLine(texts[i], pieces.data() + from, to - from, i + 1 < texts.size() || lastEnded);
        from = to;
    }
    scheduleFlush();
    Q_EMIT appended();
}

void LogView::showPartial(const QString& text, int styleId)
{
    model_->showPartial(text, styleId);
    scheduleFlush();
    Q_EMIT appended();
}

void LogView::clearText()
{
    flushTimer_.stop();
    model_->clear();
    // The model's widest line is gone too; with the old count kept, new lines shorter than it
    // would never be measured.
    measuredChars_ = 0;
    contentWidth_ = 0;
    Q_EMIT appended();
}

void LogView::scrollToEnd()
{
    scrollPending_ = true;
    scheduleFlush();
}

void LogView::scheduleFlush()
{
    // A running timer is not restarted, or a steady flood of appends would keep putting the update
    // off.
    if (!flushTimer_.isActive())
        flushTimer_.start();
}

void LogView::flushNow()
{
    // A direct call does the work the timer was waiting for, so the pending shot is dropped.
    flushTimer_.stop();
    model_->flush();
    // A line longer than any before widens the rows once; measuring only the
    // widest line keeps this cheap during floods.
    if (model_->widestLine().size() > measuredChars_) {
        measuredChars_ = model_->widestLine().size();
        const QFont font = model_->style(model_->widestLineStyle()).font;
        const int width = advanceWithoutShaping(QFontMetrics(font), model_->widestLine()) + 8;
        if (width > viewport()->width() && width > contentWidth_) {
            contentWidth_ = width;
            // Rows keep their old width until they are laid out again, and the horizontal scroll
            // range with them.
            doItemsLayout();
        }
    }
    // Done last, so that the rows just inserted count towards the bottom.
    if (scrollPending_) {
        scrollPending_ = false;
        scrollToBottom();
    }
}

QString LogView::selectedText() const
{
    QModelIndexList rows = selectionModel()->selectedRows();
    // A selection lists its rows in no promised order; sorting puts the text in the order shown.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList out;
    for (const QModelIndex& i : rows)
        if (const LogModel::Line* l = model_->lineForRow(i.row()))
            out << l->text;
    return out.join(QLatin1Char('\n'));
}

void LogView::keyPressEvent(QKeyEvent* event)
{
    // Handled here because the base class would copy only the current row, not the whole
    // selection.
    if (event->matches(QKeySequence::Copy)) {
        setClipboardText(selectedText());
        return;
    }
    QListView::keyPressEvent(event);
}

} // namespace gui
