#pragma once

#include <QImage>
#include <QWidget>

namespace gui {

// A picture box: draws its picture (or its background colour) and may hold
// child units, as the dashboard tiles do.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    void setPicture(const QImage& image);
    QImage picture() const { return image_; }
    bool hasPicture() const { return !image_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

} // namespace gui
