#pragma once

#include "desktop/ListCellColours.h"
#include "desktop/ListHeaderColours.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtGlobal>

#include <map>

class QWidget;
namespace gui {
class ListView;
}

// Own text and background colours for single cells of report lists. The
// colours belong to a row and column, not to the item that stands there: a
// list that is cleared and filled again shows each cell's colours in the new
// row at the same place, until they are written anew. A cell without colours
// of its own is drawn in the list's colours.
//
// The colours are handed to the view as the cells' foreground and background
// roles; once hooked, every change of the list's rows puts them where they
// belong again.
//
// The bound list's column headers can have colours of their own and a fixed
// height, its rows a fixed height, and its parent window can go without a
// frame.
class ListViewColours : public QObject {
    Q_OBJECT
public:
    ListViewColours() = default;
    ~ListViewColours() override;

    // The list that the cell operations work on from now on, and its window.
    void BindListView(QWidget* parent, gui::ListView* list);
    // Starts showing the bound list's colours and following its rows.
    void HookListView();

    // Colours are Windows colour values (0x00BBGGRR). Inserts the cell's
    // colours or overwrites them.
    void SetCellColour(int row, int column, quint32 textColour, quint32 backgroundColour);
    // Nothing changes for a cell without colours of its own.
    void RemoveCellColour(int row, int column);
    // Every cell of the bound list back to the list's colours.
    void ClearCellColours();

    // Every row of the bound list `height` pixels high; 0 or less gives the
    // rows their own height again.
    void SetRowHeight(int height);
    // The parent window without a frame, or with its frame again.
    void SetParentFrameless(bool frameless);
    // The bound list's header `headerHeight` pixels high, and each of its
    // present columns drawn centred in the colours of its entry in `colours`
    // (the first one for that column), or black on light grey without one.
    void SetHeaderColours(int headerHeight, const QList<HeaderColour>& colours);
    // The entry of the last SetHeaderColours for `column`; column -1 and the
    // default colours without one.
    HeaderColour FindHeaderColour(int column) const;
    // Whether the bound list is scrolled to its end, or with `atTop` to its
    // top. A list that shows all its rows is at both; no list is at neither.
    bool IsListScrolledToEnd(bool atTop) const;

    // Stops following the lists and forgets their colours; what a list shows
    // stays as it is.
    void DestroyListColourer();

    gui::ListView* list() const;
    QWidget* parentWindow() const;
    // The bound list's colours; nullptr when none of its cells was coloured.
    const ListCellColours* colours() const;

private:
    struct Hooked {
        QPointer<gui::ListView> list;
        QList<QMetaObject::Connection> connections;
    };

    ListCellColours* coloursOf(const gui::ListView* list, bool create);
    bool isHooked(const gui::ListView* list) const;
    void writeRoles(gui::ListView* list, int row, int column);
    void applyCell(gui::ListView* list, int row, int column);
    // Writes the roles of rows from `firstRow` on to what the store says.
    void applyRows(gui::ListView* list, int firstRow);
    void unhook(Hooked& hooked);

    QPointer<QWidget> parent_;
    QPointer<gui::ListView> list_;
    // One store per list that was coloured through this object.
    std::map<const gui::ListView*, ListCellColours> stores_;
    QList<Hooked> hooked_;
    // The header colours of the last SetHeaderColours.
    QList<HeaderColour> headerColours_;
};
