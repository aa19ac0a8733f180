#pragma once

#include <QObject>
#include <QStringList>

class QWidget;

namespace gui {

// The common file dialog unit: a title, a filter and a start folder kept between
// uses; showing it goes through the run-time's file request.
class FileDialogUnit : public QObject {
    Q_OBJECT
public:
    explicit FileDialogUnit(QWidget* owner);
    QString title;
    QString filter;   // Qt filter form
    QString folder;
    // Asks for one file to open; the empty text when cancelled.
    QString chooseFile();

private:
    QWidget* owner_;
};

} // namespace gui
