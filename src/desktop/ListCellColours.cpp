/*
 * Keeps colours in a map ordered by row, then column, and answers a view's colour roles from it.
 */
#include "desktop/ListCellColours.h"

#include <QBrush>

void ListCellColours::set(int row, int column, const QColor& text, const QColor& background)
{
    cells_[{row, column}] = CellColours{text, background};
}

bool ListCellColours::remove(int row, int column)
{
    return cells_.erase({row, column}) > 0;
}

void ListCellColours::clear()
{
    cells_.clear();
}

const CellColours* ListCellColours::find(int row, int column) const
{
    // Looking up with find() adds no entry, as operator[] would. The pointer returned stays valid
    // until this cell is removed or the map is cleared.
    const auto it = cells_.find({row, column});
    return it == cells_.end() ? nullptr : &it->second;
}

QVariant CellColourRole(const ListCellColours& colours, int row, int column, int role)
{
    if (role != Qt::ForegroundRole && role != Qt::BackgroundRole)
        return QVariant();
    const CellColours* cell = colours.find(row, column);
    if (!cell)
        return QVariant();
    return QBrush(role == Qt::ForegroundRole ? cell->text : cell->background);
}
