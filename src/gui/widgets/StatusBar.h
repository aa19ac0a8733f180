#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;

namespace gui {

// A status bar of text sections, counted from 0. A section's text that does not
// fit is cut, whole in its tool tip; sectionText() gives it whole.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);
    void setSections(const QStringList& texts);
    int sectionCount() const { return int(labels_.size()); }
    void setSectionText(int section, const QString& text);
    QString sectionText(int section) const;
    // What a section shows, cut or whole.
    QString shownSectionText(int section) const;

private:
    QList<QLabel*> labels_;
};

} // namespace gui
