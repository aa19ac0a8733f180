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

Q_SIGNALS:
    void rightClicked(QPoint position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool gridLines_ = false;
    bool checkBoxes_ = false;
};

} // namespace gui
