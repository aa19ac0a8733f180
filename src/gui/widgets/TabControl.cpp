/*
 * Keeps a tab bar and a stack of equally sized pages in step, with one page visible at a time.
 * Every switch, by click or by code, goes through the bar's currentChanged handler, which updates
 * current_ and shows the page. settingFromCode_ is raised around changes made by code, so the
 * handler stays silent about them.
 */
#include "gui/widgets/TabControl.h"

#include <QPainter>
#include <QTabBar>

namespace gui {

TabControl::TabControl(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this))
{
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(false);
    connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
        if (index == current_)
            return;
        current_ = index;
        showCurrent();
        if (!settingFromCode_)
            Q_EMIT pageChosen(index);
    });
}

int TabControl::addPage(const QString& title)
{
    auto* p = new QWidget(this);
    p->setObjectName(title);
    // The page has to be in the list before addTab(): the first tab becomes current at once, and
    // the handler then shows page 0.
    pages_.append(p);
    settingFromCode_ = true;
    bar_->addTab(title);
    settingFromCode_ = false;
    if (current_ < 0)
        current_ = 0;
    layoutPages();
    showCurrent();
    return int(pages_.size()) - 1;
}

QWidget* TabControl::page(int index) const
{
    return index >= 0 && index < pages_.size() ? pages_.at(index) : nullptr;
}

void TabControl::setCurrentIndex(int index)
{
    if (index < 0 || index >= pages_.size() || index == current_)
        return;
    // current_ is left alone here, since the handler sets it during the call; setting it first
    // would make the handler return early and leave the old page visible.
    settingFromCode_ = true;
    bar_->setCurrentIndex(index);
    settingFromCode_ = false;
}

QString TabControl::pageTitle(int index) const
{
    return bar_->tabText(index);
}

void TabControl::setTabsHidden(bool hidden)
{
    tabsHidden_ = hidden;
    bar_->setVisible(!hidden);
}

void TabControl::resizeEvent(QResizeEvent*)
{
    layoutPages();
}

void TabControl::paintEvent(QPaintEvent*)
{
    if (tabsHidden_)
        return;
    QPainter p(this);
    // The frame starts on the strip's last pixel row. With a height of 100 and a bar of 24, top is
    // 23 and the rectangle 76 high, so its lower line falls on row 99, the last one.
    const int top = bar_->height() - 1;
    p.setPen(QColor(0xD0, 0xD5, 0xDD));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawRect(QRect(0, top, width() - 1, height() - top - 1));
}

void TabControl::layoutPages()
{
    bar_->move(2, 0);
    bar_->resize(bar_->sizeHint().width(), bar_->sizeHint().height());
    for (QWidget* p : pages_)
        p->setGeometry(0, 0, width(), height());
    // The pages also cover the strip's area, so the bar must lie above them to be seen and
    // clicked.
    bar_->raise();
}

void TabControl::showCurrent()
{
    for (int i = 0; i < pages_.size(); ++i)
        pages_[i]->setVisible(i == current_);
    bar_->raise();
}

} // namespace gui
