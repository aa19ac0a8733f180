#include "gui/widgets/ListView.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

namespace gui {

ListView::ListView(bool asTree, QWidget* parent) : QTreeWidget(parent)
{
    if (asTree) {
        setHeaderHidden(true);
        setColumnCount(1);
    } else {
        setExpandButtons(false);
        setUniformRowHeights(true);
        setItemsExpandable(false);
        setAllColumnsShowFocus(true);
        header()->setStretchLastSection(false);
        header()->setSectionsMovable(false);
    }
    setSelectionMode(QAbstractItemView::SingleSelection);
}

int ListView::addRow(const QString& firstCell)
{
    auto* item = new QTreeWidgetItem(this);
    item->setText(0, firstCell);
    if (checkBoxes_)
        item->setCheckState(0, Qt::Unchecked);
    return topLevelItemCount() - 1;
}

void ListView::removeRow(int row)
{
    delete takeTopLevelItem(row);
}

QString ListView::cell(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

void ListView::setCell(int row, int column, const QString& text)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setText(column, text);
}

int ListView::selectedRow() const
{
    const auto items = selectedItems();
    if (items.isEmpty())
        return -1;
    return indexOfTopLevelItem(items.first());
}

void ListView::selectRow(int row)
{
    clearSelection();
    if (QTreeWidgetItem* item = topLevelItem(row)) {
        item->setSelected(true);
        setCurrentItem(item);
    }
}

void ListView::setExpandButtons(bool on)
{
    expandButtons_ = on;
    setRootIsDecorated(on);
    viewport()->update();
}

bool ListView::viewportEvent(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!expandButtons_
        && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
            || type == QEvent::MouseButtonDblClick)) {
        // Left of a row's caption lie the buttons that are not there: the view
        // would still open or close the folder there, so the click is moved
        // onto the caption.
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        const QRect caption = visualRect(indexAt(at));
        if (caption.isValid() && at.x() < caption.left()) {
            QMouseEvent moved(type, QPointF(caption.left(), mouse->position().y()), mouse->scenePosition(),
                              mouse->globalPosition(), mouse->button(), mouse->buttons(), mouse->modifiers(),
                              mouse->pointingDevice());
            const bool handled = QTreeWidget::viewportEvent(&moved);
            event->setAccepted(moved.isAccepted());
            return handled;
        }
    }
    return QTreeWidget::viewportEvent(event);
}

void ListView::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (expandButtons_)
        QTreeWidget::drawBranches(painter, rect, index);
}

void ListView::mousePressEvent(QMouseEvent* event)
{
    QTreeWidget::mousePressEvent(event);
    if (event->button() == Qt::RightButton) {
        QTreeWidgetItem* item = itemAt(event->position().toPoint());
        if (item) {
            clearSelection();
            item->setSelected(true);
            setCurrentItem(item);
        } else if (!rootIsDecorated()) {
            clearSelection();
        }
        Q_EMIT rightClicked(event->position().toPoint());
    }
}

void ListView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QTreeWidget::drawRow(painter, option, index);
    if (!gridLines_)
        return;
    painter->save();
    painter->setPen(QColor(0xE3, 0xE6, 0xEA));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    int x = -header()->offset();
    for (int c = 0; c < header()->count(); ++c) {
        x += header()->sectionSize(c);
        painter->drawLine(x - 1, option.rect.top(), x - 1, option.rect.bottom());
    }
    painter->restore();
}

} // namespace gui
