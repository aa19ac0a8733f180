/*
 * Keeps cell colours by row and column in one store per list, and copies them into the foreground
 * and background roles of the list's items. BindListView picks the list that later calls act on,
 * and HookListView must follow before any cell colour shows, since applyCell and applyRows skip
 * lists that are not hooked. From then on the model's signals lead back to applyRows, which
 * rewrites the roles after rows or columns change. Row height and header colours are set on the
 * bound list directly and need no hook.
 */
#include "gui/ListViewColours.h"

#include "desktop/ListScrollEnd.h"
#include "gui/Colour.h"
#include "gui/WindowFlags.h"
#include "gui/widgets/ListView.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// The list's own way of drawing its items, with every row at one height.
class RowHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setHeight(int height) { height_ = height; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (height_ > 0)
            size.setHeight(height_);
        return size;
    }

private:
    // Zero or less leaves each row the height the base delegate works out.
    int height_ = 0;
};

} // namespace

ListViewColours::~ListViewColours()
{
    DestroyListColourer();
}

void ListViewColours::BindListView(QWidget* parent, gui::ListView* list)
{
    parent_ = parent;
    list_ = list;
}

gui::ListView* ListViewColours::list() const
{
    return list_;
}

QWidget* ListViewColours::parentWindow() const
{
    return parent_;
}

void ListViewColours::HookListView()
{
    gui::ListView* list = list_;
    if (!list)
        return;
    // Hooking twice would double the connections, and every row change would then be applied
    // twice.
    if (isHooked(list))
        return;
    Hooked h{list, {}};
    QAbstractItemModel* model = list->model();
    // Colours belong to positions, while the roles travel with the items. If row 2 is coloured and
    // a row is inserted at 2, the old item slides to row 3 still carrying the colour, so every row
    // from the change down is rewritten: row 2 gets it and row 3 loses it.
    const auto fromRow = [this, list](int row) { applyRows(list, row); };
    h.connections << connect(model, &QAbstractItemModel::rowsInserted, this,
                             [fromRow](const QModelIndex& parent, int first, int) {
                                 // A valid parent means child rows, which shift no top-level row.
                                 if (!parent.isValid())
                                     fromRow(first);
                             });
    h.connections << connect(model, &QAbstractItemModel::rowsRemoved, this,
                             [fromRow](const QModelIndex& parent, int first, int) {
                                 if (!parent.isValid())
                                     fromRow(first);
                             });
    h.connections << connect(model, &QAbstractItemModel::rowsMoved, this,
                             [fromRow](const QModelIndex&, int first, int, const QModelIndex&, int to) {
                                 // The upper of the two positions is the first row affected:
                                 // moving row 5 to 2 rewrites from 2, moving row 1 to 4 from 1.
                                 fromRow(qMin(first, to));
                             });
    h.connections << connect(model, &QAbstractItemModel::columnsInserted, this, [fromRow] { fromRow(0); });
    h.connections << connect(model, &QAbstractItemModel::layoutChanged, this, [fromRow] { fromRow(0); });
    h.connections << connect(model, &QAbstractItemModel::modelReset, this, [fromRow] { fromRow(0); });
    // A list that goes away takes its colours with it; a later list at the
    // same address starts without any.
    h.connections << connect(list, &QObject::destroyed, this, [this, list] { stores_.erase(list); });
    // This comes before applyRows, which does nothing for a list not yet in hooked_.
    hooked_.append(h);
    applyRows(list, 0);
}

// Returns nullptr for a null list, or when the list has no store and create is false; with create
// it adds an empty store.
ListCellColours* ListViewColours::coloursOf(const gui::ListView* list, bool create)
{
    if (!list)
        return nullptr;
    const auto it = stores_.find(list);
    if (it != stores_.end())
        return &it->second;
    return create ? &stores_[list] : nullptr;
}

const ListCellColours* ListViewColours::colours() const
{
    const auto it = stores_.find(list_.data());
    return it == stores_.end() ? nullptr : &it->second;
}

void ListViewColours::SetCellColour(int row, int column, quint32 textColour, quint32 backgroundColour)
{
    ListCellColours* store = coloursOf(list_, true);
    if (!store || row < 0 || column < 0)
        return;
    store->set(row, column, gui::fromWinColour(textColour), gui::fromWinColour(backgroundColour));
    // A cell beyond the current rows or columns is only stored; its colour is written once the
    // list grows to include it and the model signals that.
    applyCell(list_, row, column);
}

void ListViewColours::RemoveCellColour(int row, int column)
{
    // Looking up without creating means that a removal never leaves an empty store behind.
    ListCellColours* store = coloursOf(list_, false);
    if (store && store->remove(row, column))
        applyCell(list_, row, column);
}

void ListViewColours::ClearCellColours()
{
    gui::ListView* list = list_;
    // With no store to erase there are no colours to take back. Otherwise the store goes first, so
    // that applyRows finds none and resets the roles.
    if (!list || !stores_.erase(list))
        return;
    applyRows(list, 0);
}

void ListViewColours::SetRowHeight(int height)
{
    gui::ListView* list = list_;
    if (!list)
        return;
    // The delegate from an earlier call is reused. RowHeightDelegate has no Q_OBJECT macro, so
    // qobject_cast could not pick it out.
    auto* delegate = dynamic_cast<RowHeightDelegate*>(list->itemDelegate());
    if (!delegate) {
        // The view does not take ownership of a delegate, so the list is made its parent and
        // deletes it.
        delegate = new RowHeightDelegate(list);
        list->setItemDelegate(delegate);
    }
    delegate->setHeight(height);
    // Changing the height signals nothing to the view, so the rows are laid out again by hand.
    list->doItemsLayout();
}

void ListViewColours::SetParentFrameless(bool frameless)
{
    gui::setWindowFlagKeepingVisible(parent_, Qt::FramelessWindowHint, frameless);
}

void ListViewColours::SetHeaderColours(int headerHeight, const QList<HeaderColour>& colours)
{
    // Stored before the check for a list, so FindHeaderColour answers from the new colours even
    // when no list is bound.
    headerColours_ = colours;
    gui::ListView* list = list_;
    if (!list)
        return;
    // The columns there now are drawn this way; columns added later are not.
    QTreeWidgetItem* header = list->headerItem();
    for (int column = 0; column < list->columnCount(); ++column) {
        const HeaderColour entry = FindHeaderColour(column);
        header->setForeground(column, gui::fromWinColour(entry.textColour));
        header->setBackground(column, gui::fromWinColour(entry.backgroundColour));
        header->setTextAlignment(column, Qt::AlignCenter);
    }
    list->header()->setFixedHeight(qMax(0, headerHeight));
}

HeaderColour ListViewColours::FindHeaderColour(int column) const
{
    // The leading :: reaches the free function, which the member of the same name would otherwise
    // hide.
    return ::FindHeaderColour(headerColours_, column);
}

bool ListViewColours::IsListScrolledToEnd(bool atTop) const
{
    if (!list_)
        return false;
    const QScrollBar* bar = list_->verticalScrollBar();
    return ScrollBarAtEnd(atTop, bar->value(), bar->pageStep(), bar->maximum());
}

bool ListViewColours::isHooked(const gui::ListView* list) const
{
    for (const Hooked& h : hooked_)
        if (list && h.list == list)
            return true;
    return false;
}

// The row must exist, since the item is used without a null check; applyCell and applyRows both
// check the range first.
void ListViewColours::writeRoles(gui::ListView* list, int row, int column)
{
    // A list without a store is treated as one with no coloured cells, which is how old colours
    // are overwritten after a clear.
    static const ListCellColours kNone;
    const ListCellColours* store = coloursOf(list, false);
    QTreeWidgetItem* item = list->topLevelItem(row);
    for (const int role : {int(Qt::ForegroundRole), int(Qt::BackgroundRole)}) {
        const QVariant wanted = CellColourRole(store ? *store : kNone, row, column, role);
        // Unchanged cells are skipped, so rewriting many rows notifies the view only of real
        // differences.
        if (item->data(column, role) != wanted)
            item->setData(column, role, wanted);
    }
}

void ListViewColours::applyCell(gui::ListView* list, int row, int column)
{
    if (isHooked(list) && row < list->rowCount() && column < list->columnCount())
        writeRoles(list, row, column);
}

void ListViewColours::applyRows(gui::ListView* list, int firstRow)
{
    if (!isHooked(list))
        return;
    const int columns = list->columnCount();
    for (int row = qMax(0, firstRow); row < list->rowCount(); ++row)
        for (int column = 0; column < columns; ++column)
            writeRoles(list, row, column);
}

void ListViewColours::unhook(Hooked& hooked)
{
    for (const QMetaObject::Connection& c : hooked.connections)
        disconnect(c);
    hooked.connections.clear();
}

// Items keep the roles already written to them; only the connections and the stored colours go, so
// later row changes no longer move colours.
void ListViewColours::DestroyListColourer()
{
    for (Hooked& h : hooked_)
        unhook(h);
    hooked_.clear();
    stores_.clear();
}
