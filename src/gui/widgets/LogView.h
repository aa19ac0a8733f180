#pragma once

#include "gui/widgets/LogModel.h"

#include <QListView>
#include <QTimer>

namespace gui {

// The console box: a read-only view of a LogModel that paints only the visible
// rows. Appends are gathered and shown at most ~30 times a second; every append
// is still reported at once through appended(), the box's content-changed event.
class LogView : public QListView {
    Q_OBJECT
public:
    explicit LogView(QWidget* parent = nullptr);

    LogModel* logModel() const { return model_; }
    void appendText(const QString& text, const TextStyle& style);
    // Appends text in styled pieces as one change (one content-changed event).
    void appendPieces(const QString& text, const std::vector<LogModel::Piece>& pieces);
    // Appends whole lines as one change: line i is texts[i] in the pieces up
    // to pieceEnds[i]; the last line has a line end only when `lastEnded`.
    void appendLines(const QStringList& texts, const std::vector<LogModel::Piece>& pieces,
                     const std::vector<qsizetype>& pieceEnds, bool lastEnded);
    // Shows a line that has not ended yet until the next append replaces it.
    void showPartial(const QString& text, int styleId);
    void clearText();
    QString plainText() const { return model_->plainText(); }
    // Keeps the view at its last line after the next update.
    void scrollToEnd();
    // Applies what was appended since the last update, now.
    void flushNow();
    // Text of the selected lines, joined by line ends.
    QString selectedText() const;
    // The width of the widest line seen, so long lines can be scrolled to.
    int contentWidth() const { return contentWidth_; }

Q_SIGNALS:
    void appended();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void scheduleFlush();

    LogModel* model_;
    QTimer flushTimer_;
    bool scrollPending_ = false;
    int contentWidth_ = 0;
    qsizetype measuredChars_ = 0;
};

} // namespace gui
