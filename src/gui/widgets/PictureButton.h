#pragma once

#include <QAbstractButton>
#include <QImage>

namespace gui {

// A button drawn from three pictures: normal, hot (mouse over) and pressed.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);
    void setPictures(const QImage& normal, const QImage& hot, const QImage& pressed);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QImage normal_, hot_, pressed_;
    bool hover_ = false;
};

} // namespace gui
