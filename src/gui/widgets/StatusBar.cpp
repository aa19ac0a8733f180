#include "gui/widgets/StatusBar.h"

#include "gui/ShownText.h"

#include <QHBoxLayout>
#include <QLabel>

namespace gui {

StatusBar::StatusBar(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setSpacing(12);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xF0, 0xF2, 0xF5));
    pal.setColor(QPalette::WindowText, QColor(0x44, 0x4B, 0x55));
    setPalette(pal);
}

void StatusBar::setSections(const QStringList& texts)
{
    auto* layout = static_cast<QHBoxLayout*>(this->layout());
    for (QLabel* l : labels_)
        delete l;
    labels_.clear();
    for (int i = 0; i < texts.size(); ++i) {
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        // The second section carries the messages and takes the free width,
        // however long its message: a message wider than that is cut to fit.
        if (i == 1)
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        layout->addWidget(label, i == 1 ? 1 : 0);
        labels_.append(label);
        setSectionText(i, texts.at(i));
    }
}

void StatusBar::setSectionText(int section, const QString& text)
{
    if (section < 0 || section >= labels_.size())
        return;
    // The other sections are as wide as their texts.
    if (section == 1)
        showFittedText(labels_[section], text);
    else
        labels_[section]->setText(text);
}

QString StatusBar::sectionText(int section) const
{
    return section >= 0 && section < labels_.size() ? wholeText(labels_[section]) : QString();
}

QString StatusBar::shownSectionText(int section) const
{
    return section >= 0 && section < labels_.size() ? labels_[section]->text() : QString();
}

} // namespace gui
