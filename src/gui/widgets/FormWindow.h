#pragma once

#include <QWidget>

namespace gui {

// A top-level window of a form. It reports the window events of the definitions:
// may it close (the answer can refuse), it is being destroyed, it moved or
// changed size or state (minimising included).
class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(QWidget* parent = nullptr);

Q_SIGNALS:
    void mayClose(bool* refuse);
    void closing();
    void geometryOrStateChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace gui
