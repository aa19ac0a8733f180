#include "gui/widgets/Hyperlink.h"

#include "gui/Interaction.h"
#include "gui/ShownText.h"

#include <QMouseEvent>

namespace gui {

Hyperlink::Hyperlink(QWidget* parent) : PressableLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(0x1E, 0x6F, 0xD9));
    setPalette(pal);
}

void Hyperlink::setCaption(const QString& caption)
{
    caption_ = caption;
    showFittedText(this, caption);
}

void Hyperlink::follow()
{
    if (!target_.isEmpty())
        openExternal(QUrl(target_));
}

void Hyperlink::mousePressEvent(QMouseEvent* event)
{
    PressableLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        follow();
}

} // namespace gui
