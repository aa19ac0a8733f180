#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QFont>
#include <QTimer>
#include <QVarLengthArray>

#include <deque>
#include <vector>

namespace gui {

struct TextStyle {
    QFont font;
    QColor colour;
    bool operator==(const TextStyle& other) const { return colour == other.colour && font == other.font; }
};

// The lines of a console box as coloured runs, holding at most `maxLines` lines
// (older ones drop off the top); a line holds at most its first kMaxRowChars
// characters, followed by "…" when it was longer. Appending is cheap and never
// touches the view: the rows the view sees are brought up to date by flush(),
// which the box calls at a bounded rate, so a flood of lines costs one model
// update per frame.
class LogModel : public QAbstractListModel {
    Q_OBJECT
public:
    struct Run {
        int start;
        int length;
        int style;
    };
    struct Line {
        QString text;
        // Most lines have a few runs: they are held in the line itself.
        QVarLengthArray<Run, 3> runs;
    };

    static constexpr qsizetype kMaxRowChars = 16384;

    explicit LogModel(int maxLines = 10000, QObject* parent = nullptr);

    int styleId(const TextStyle& style);
    // A style named by its font face, point size and colour; its font is made
    // the first time the model sees it. Ids belong to this model.
    struct StyleKey {
        QString face;
        int pointSize;
        QColor colour;
        bool operator==(const StyleKey&) const = default;
    };
    int styleId(const StyleKey& key);
    const TextStyle& style(int id) const { return styles_.at(size_t(id)); }

    // Appends text in one style; "\n" ends a line, "\r" is dropped.
    void append(const QString& text, int styleId) { append(QStringView(text), styleId); }
    void append(QStringView text, int styleId);
    // Appends text in pieces: each piece `length` characters in its style.
    struct Piece {
        qsizetype length;
        int style;
    };
    void append(const QString& text, const std::vector<Piece>& pieces);
    // Appends one line in pieces, ended by a line end when `ended`; the text
    // holds no line end. A short line after a line end is kept as it comes,
    // its text shared rather than copied.
    void appendLine(const QString& text, const Piece* pieces, qsizetype count, bool ended);
    // Shows text (up to its first line end) at the end of the last line until
    // the next append (an empty one too), which takes its place: a line the
    // server has not ended yet, shown while the rest is awaited.
    void showPartial(QStringView text, int styleId);
    void clear();
    // Brings the rows the view sees up to date. Returns true when rows changed.
    bool flush();
    bool hasPending() const { return pendingChange_; }

    int maxLines() const { return maxLines_; }
    void setMaxLines(int maxLines);
    // Everything held, the lines not yet flushed included.
    int lineCount() const { return int(lines_.size()); }
    const Line& line(int index) const { return lines_.at(size_t(index)); }
    QString plainText() const;
    // The longest line held so far (by characters) and its first style, for
    // the box's width; it stays until the box is cleared.
    const QString& widestLine() const { return widestText_; }
    int widestLineStyle() const { return widestStyle_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The line behind a row the view shows, or nullptr when it has dropped off.
    const Line* lineForRow(int row) const;

private:
    void appendText(QStringView text, int styleId);
    void addToLine(Line& line, QStringView piece, int styleId);
    void dropPartial();
    void noteWidth(const Line& line);
    void noteOpenLineWidth();
    void trim();

    std::vector<TextStyle> styles_;
    std::vector<std::pair<StyleKey, int>> keyedStyles_;
    std::deque<Line> lines_;
    bool lastLineOpen_ = false;   // the last line has no line end yet
    int maxLines_;
    // View bookkeeping: rows the view knows, lines dropped since the last flush,
    // and whether the last shown row may have grown.
    int shownRows_ = 0;
    int droppedSinceFlush_ = 0;
    bool lastShownGrew_ = false;
    bool openLineShown_ = false;  // the open last line is already a row
    bool pendingChange_ = false;
    QString widestText_;
    int widestStyle_ = 0;
    // Where the last line stood before the partial text shown at its end.
    struct PartialMark {
        bool shown = false;
        qsizetype textSize = 0;
        qsizetype runCount = 0;
        int lastRunLength = 0;
    } partial_;
};

} // namespace gui
