#pragma once

#include <QObject>

class QWidget;
namespace gui {
class ListView;
}

// Per-cell text and background colours of a report list.
class ListViewColours : public QObject {
    Q_OBJECT
public:
    ListViewColours() = default;
    ~ListViewColours() override = default;

    void BindListView(QWidget* parent, gui::ListView* list)
    {
        parent_ = parent;
        list_ = list;
    }
    void HookListView() {}
    gui::ListView* list() const { return list_; }

private:
    QWidget* parent_ = nullptr;
    gui::ListView* list_ = nullptr;
};
