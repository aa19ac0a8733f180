/*
 * Collects console text into lines of styled runs and publishes them to Qt's model interface in a
 * separate step. An append first takes back any partial text, then adds to lines_, records the
 * longest line and drops lines over the limit from the front, leaving only flags and counters to
 * tell what changed. flush() turns those into row removals, a data change and insertions. Between
 * flushes the view's row numbers lag behind lines_, and lineForRow() translates them. clear() goes
 * round all this with a model reset.
 */
#include "gui/widgets/LogModel.h"

#include "gui/Fonts.h"

namespace gui {

// The limit is at least 1, so trim() can't empty lines_ and dropPartial() finds its line at the
// back.
LogModel::LogModel(int maxLines, QObject* parent) : QAbstractListModel(parent), maxLines_(maxLines > 0 ? maxLines : 1) {}

// The id is the index in styles_. Entries are never removed, not even by clear(), so an id stays
// valid as long as the model.
int LogModel::styleId(const TextStyle& style)
{
    for (size_t i = 0; i < styles_.size(); ++i)
        if (styles_[i] == style)
            return int(i);
    styles_.push_back(style);
    return int(styles_.size()) - 1;
}

int LogModel::styleId(const StyleKey& key)
{
    // A console uses a handful of styles, so a short list beats hashing.
    for (const auto& [known, id] : keyedStyles_)
        if (known == key)
            return id;
    // Goes through the other overload, so a key and an equal TextStyle share one id.
    const int id = styleId(TextStyle{makeFont(key.face, key.pointSize), key.colour});
    keyedStyles_.emplace_back(key, id);
    return id;
}

void LogModel::append(QStringView text, int styleId)
{
    dropPartial();
    if (text.isEmpty())
        return;
    appendText(text, styleId);
    noteOpenLineWidth();
    trim();
}

void LogModel::append(const QString& text, const std::vector<Piece>& pieces)
{
    dropPartial();
    if (text.isEmpty())
        return;
    qsizetype at = 0;
    for (const Piece& piece : pieces) {
        if (piece.length <= 0)
            continue;
        appendText(QStringView(text).mid(at, piece.length), piece.style);
        at += piece.length;
    }
    noteOpenLineWidth();
    trim();
}

void LogModel::appendLine(const QString& text, const Piece* pieces, qsizetype count, bool ended)
{
    dropPartial();
    // The short way is for a fresh line that needs no editing. An open line has to be continued, a
    // long one cut and a "\r" taken out, which is left to appendText().
    if (!lastLineOpen_ && ended && text.size() <= kMaxRowChars && !text.contains(QLatin1Char('\r'))) {
        pendingChange_ = true;
        Line& line = lines_.emplace_back();
        line.text = text;
        line.runs.reserve(count);
        int start = 0;
        for (qsizetype i = 0; i < count; ++i) {
            const int length = int(pieces[i].length);
            if (length <= 0)
                continue;
            // Neighbouring pieces of one style become one run: lengths 3 and 2 in style 1, then 4
            // in style 2, give {0,5,1} and {5,4,2}.
            if (!line.runs.empty() && line.runs.back().style == pieces[i].style)
                line.runs.back().length += length;
            else
                line.runs.push_back(Run{start, length, pieces[i].style});
            start += length;
        }
        noteWidth(line);
        trim();
        return;
    }
    qsizetype at = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (pieces[i].length <= 0)
            continue;
        appendText(QStringView(text).mid(at, pieces[i].length), pieces[i].style);
        at += pieces[i].length;
    }
    if (ended)
        appendText(u"\n", count > 0 ? pieces[count - 1].style : 0);
    noteOpenLineWidth();
    trim();
}

void LogModel::showPartial(QStringView text, int styleId)
{
    dropPartial();
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    if (end >= 0)
        text = text.first(end);
    if (text.isEmpty())
        return;
    if (!lastLineOpen_) {
        lines_.push_back(Line{});
        lastLineOpen_ = true;
        openLineShown_ = false;
    }
    const Line& line = lines_.back();
    // The last run's length is saved because addToLine() may lengthen that run instead of adding
    // one. With "abc" as {0,3,1}, a partial "de" in style 1 makes it {0,5,1}, and dropPartial()
    // sets it back to 3.
    partial_ = {true, line.text.size(), line.runs.size(), line.runs.empty() ? 0 : line.runs.back().length};
    appendText(text, styleId);
    noteOpenLineWidth();
    trim();
}

// The line stays open even when the partial text was what opened it, so the next text continues
// there instead of adding a row.
void LogModel::dropPartial()
{
    if (!partial_.shown)
        return;
    partial_.shown = false;
    Line& line = lines_.back();
    line.text.truncate(partial_.textSize);
    line.runs.resize(partial_.runCount);
    if (!line.runs.empty())
        line.runs.back().length = partial_.lastRunLength;
    if (openLineShown_)
        lastShownGrew_ = true;
    pendingChange_ = true;
}

void LogModel::appendText(QStringView text, int styleId)
{
    pendingChange_ = true;
    qsizetype pos = 0;
    const qsizetype n = text.size();
    while (pos <= n) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), pos);
        const bool hasBreak = end >= 0;
        if (!hasBreak)
            end = n;
        QStringView piece = text.mid(pos, end - pos);
        if (piece.endsWith(QLatin1Char('\r')))
            piece.chop(1);
        // Nothing after the last line end: no line is opened until text comes.
        if (!hasBreak && piece.isEmpty())
            break;
        if (!lastLineOpen_) {
            lines_.push_back(Line{});
            lastLineOpen_ = true;
            openLineShown_ = false;
        } else if (openLineShown_ && !piece.isEmpty()) {
            // This line is already a row, so flush() has to report it as changed; inserting the
            // rows after it would not refresh it.
            lastShownGrew_ = true;
        }
        if (!piece.isEmpty())
            addToLine(lines_.back(), piece, styleId);
        if (hasBreak) {
            noteWidth(lines_.back());
            lastLineOpen_ = false;
        }
        pos = end + 1;
        if (!hasBreak)
            break;
    }
}

void LogModel::addToLine(Line& line, QStringView piece, int styleId)
{
    if (line.text.size() > kMaxRowChars)
        return;   // already cut short
    QString clean;
    if (piece.contains(QLatin1Char('\r'))) {
        clean = piece.toString();
        clean.remove(QLatin1Char('\r'));
        piece = clean;
    }
    const qsizetype room = kMaxRowChars - line.text.size();
    bool cut = false;
    if (piece.size() > room) {
        qsizetype keep = room;
        // A cut between the halves of a surrogate pair would leave a broken character, so the
        // whole pair goes.
        if (keep > 0 && piece[keep - 1].isHighSurrogate())
            --keep;
        piece = piece.first(keep);
        cut = true;
    }
    const int start = int(line.text.size());
    line.text.append(piece);
    if (cut)
        line.text.append(QChar(0x2026));   // "…"
    const int added = int(line.text.size()) - start;
    if (added == 0)
        return;
    if (!line.runs.empty() && line.runs.back().style == styleId && line.runs.back().start + line.runs.back().length == start)
        line.runs.back().length += added;
    else
        line.runs.push_back(Run{start, added, styleId});
}

void LogModel::noteWidth(const Line& line)
{
    if (line.text.size() > widestText_.size()) {
        widestText_ = line.text;
        widestStyle_ = line.runs.empty() ? 0 : line.runs.front().style;
    }
}

void LogModel::noteOpenLineWidth()
{
    if (lastLineOpen_ && !lines_.empty())
        noteWidth(lines_.back());
}

// Rows are not removed here, only counted, as the view may still ask for them until flush()
// reports the removal.
void LogModel::trim()
{
    while (int(lines_.size()) > maxLines_) {
        lines_.pop_front();
        ++droppedSinceFlush_;
    }
}

void LogModel::setMaxLines(int maxLines)
{
    maxLines_ = maxLines > 0 ? maxLines : 1;
    trim();
    // trim() doesn't set this itself, and without it flush() would return early and leave the
    // dropped lines as rows.
    pendingChange_ = true;
}

void LogModel::clear()
{
    beginResetModel();
    lines_.clear();
    lastLineOpen_ = false;
    shownRows_ = 0;
    droppedSinceFlush_ = 0;
    lastShownGrew_ = false;
    openLineShown_ = false;
    pendingChange_ = false;
    widestText_.clear();
    widestStyle_ = 0;
    partial_ = {};
    endResetModel();
}

bool LogModel::flush()
{
    if (!pendingChange_)
        return false;
    pendingChange_ = false;
    // Only lines that were rows can be removed as rows. With 100 rows shown and 130 lines dropped,
    // 100 rows go and the other 30 are forgotten below.
    const int removed = std::min(droppedSinceFlush_, shownRows_);
    if (removed > 0) {
        beginRemoveRows({}, 0, removed - 1);
        shownRows_ -= removed;
        droppedSinceFlush_ -= removed;
        endRemoveRows();
    }
    // Lines dropped beyond what the view ever showed were never rows.
    droppedSinceFlush_ = 0;
    // Comes after the removal, when the drop count is 0 and row numbers match lines_ again, and
    // before the insertion, while shownRows_ - 1 is still the old last row.
    if (lastShownGrew_ && shownRows_ > 0) {
        const QModelIndex last = index(shownRows_ - 1);
        Q_EMIT dataChanged(last, last);
    }
    lastShownGrew_ = false;
    openLineShown_ = lastLineOpen_;
    const int total = int(lines_.size());
    if (total > shownRows_) {
        beginInsertRows({}, shownRows_, total - 1);
        shownRows_ = total;
        endInsertRows();
    }
    return true;
}

QString LogModel::plainText() const
{
    QString out;
    for (size_t i = 0; i < lines_.size(); ++i) {
        out += lines_[i].text;
        // An open last line gets no line end: "a" and "b" give "a\nb" while "b" is open and
        // "a\nb\n" once it has ended.
        if (i + 1 < lines_.size() || !lastLineOpen_)
            out += QLatin1Char('\n');
    }
    return out;
}

int LogModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : shownRows_;
}

const LogModel::Line* LogModel::lineForRow(int row) const
{
    // With 3 lines dropped since the last flush, the view's row 5 is lines_[2], and its rows 0 to
    // 2 have no line any more.
    const int i = row - droppedSinceFlush_;
    if (i < 0 || i >= int(lines_.size()))
        return nullptr;
    return &lines_[size_t(i)];
}

QVariant LogModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const Line* l = lineForRow(index.row());
    return l ? QVariant(l->text) : QVariant(QString());
}

} // namespace gui
