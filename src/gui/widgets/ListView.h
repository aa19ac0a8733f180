#pragma once

#include <QTreeWidget>

namespace gui {

// A report-style list view (rows and cells) or, with `asTree`, a tree view.
// A right click by the user is reported by rightClicked(); the row under the
// mouse becomes the selection first, as on the desktop this program comes from.
class ListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListView(bool asTree, QWidget* parent = nullptr);

    // Report-style helpers, rows and columns counted from 0.
    int rowCount() const { return topLevelItemCount(); }
    int addRow(const QString& firstCell = {});
    void removeRow(int row);
    void clearRows() { clear(); }
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    int selectedRow() const;
    void selectRow(int row);
    void setGridLines(bool on) { gridLines_ = on; viewport()->update(); }
    bool gridLines() const { return gridLines_; }
    void setRowCheckBoxes(bool on) { checkBoxes_ = on; }
    bool rowCheckBoxes() const { return checkBoxes_; }
    // The plus/minus buttons of a tree, at every level. Without them a folder
    // still opens on a double click, and a click where its button would be
    // is a click on the row.
    void setExpandButtons(bool on);
    bool expandButtons() const { return expandButtons_; }

Q_SIGNALS:
    void rightClicked(QPoint position);

protected:
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool gridLines_ = false;
    bool checkBoxes_ = false;
    bool expandButtons_ = true;
};

} // namespace gui
