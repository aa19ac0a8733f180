#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;

namespace gui {

// A status bar of text sections, counted from 0.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);
    void setSections(const QStringList& texts);
    int sectionCount() const { return int(labels_.size()); }
    void setSectionText(int section, const QString& text);
    QString sectionText(int section) const;

private:
    QList<QLabel*> labels_;
};

} // namespace gui
