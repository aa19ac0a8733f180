#pragma once

#include <QColor>
#include <QVariant>

#include <map>
#include <utility>

// The text and background colour of one cell.
struct CellColours {
    QColor text;
    QColor background;

    friend bool operator==(const CellColours&, const CellColours&) = default;
};

// Own colours for single cells of one report list, by row and column (both
// from 0). Cells keep their colours when rows are removed or refilled; a list
// that is filled again writes each cell's colours over the old ones.
class ListCellColours {
public:
    // Inserts the cell's colours or overwrites the ones it had.
    void set(int row, int column, const QColor& text, const QColor& background);
    // False, and nothing changed, when the cell had no colours of its own.
    bool remove(int row, int column);
    void clear();

    // The cell's own colours; nullptr when it is drawn in the list's colours.
    const CellColours* find(int row, int column) const;
    int size() const { return int(cells_.size()); }
    bool isEmpty() const { return cells_.empty(); }

private:
    std::map<std::pair<int, int>, CellColours> cells_;
};

// The cell's answer to Qt::ForegroundRole (text) and Qt::BackgroundRole as a
// brush; an invalid value for other roles and for a cell without colours of its
// own, so the view draws it in the list's own colours.
QVariant CellColourRole(const ListCellColours& colours, int row, int column, int role);
