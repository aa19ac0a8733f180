#pragma once

#include <QWidget>

class QTabBar;

namespace gui {

// A tab control whose pages cover the whole control, tab strip included, so the
// units on a page are placed relative to the control's own corner. Setting the
// page from code reports nothing; a page chosen by the user is reported by
// pageChosen().
class TabControl : public QWidget {
    Q_OBJECT
public:
    explicit TabControl(QWidget* parent = nullptr);

    int addPage(const QString& title);
    QWidget* page(int index) const;
    int count() const { return int(pages_.size()); }
    int currentIndex() const { return current_; }
    void setCurrentIndex(int index);
    QString pageTitle(int index) const;
    void setTabsHidden(bool hidden);
    QTabBar* tabBar() const { return bar_; }
    // Fits the pages to the control; the form calls it once the place is set,
    // since a window not shown yet delivers no resize events.
    void layoutPages();

Q_SIGNALS:
    void pageChosen(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showCurrent();

    QTabBar* bar_;
    QList<QWidget*> pages_;
    int current_ = -1;
    bool tabsHidden_ = false;
    bool settingFromCode_ = false;
};

} // namespace gui
