#include "gui/ShownText.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

namespace gui {

namespace {

constexpr const char* kWholeText = "wholeText";

void fit(QLabel* label)
{
    const QString whole = label->property(kWholeText).toString();
    QString shown = whole;
    if (!label->wordWrap()) {
        const int width = label->contentsRect().width() - 2 * label->margin();
        const QFontMetrics metrics = label->fontMetrics();
        QStringList lines = whole.split(QLatin1Char('\n'));
        // A label made as wide as its text (by the text's advance) keeps it whole.
        for (QString& line : lines)
            if (metrics.horizontalAdvance(line) > width)
                line = metrics.elidedText(line, Qt::ElideRight, width);
        shown = lines.join(QLatin1Char('\n'));
    }
    label->setText(shown);
    label->setToolTip(shown == whole ? QString() : whole);
    // A screen reader reads the whole text, not what the room left of it.
    label->setAccessibleName(shown == whole ? QString() : whole);
}

// Fits the labels it watches again when their width or font changes.
class Refitter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
            if (auto* label = qobject_cast<QLabel*>(watched))
                fit(label);
        return false;
    }
};

} // namespace

void showFittedText(QLabel* label, const QString& text)
{
    if (!label)
        return;
    static Refitter refitter;
    if (!label->property(kWholeText).isValid())
        label->installEventFilter(&refitter);
    label->setProperty(kWholeText, text);
    fit(label);
}

QString wholeText(const QLabel* label)
{
    if (!label)
        return QString();
    const QVariant whole = label->property(kWholeText);
    return whole.isValid() ? whole.toString() : label->text();
}

void showFromStart(QLineEdit* box, const QString& text)
{
    if (!box)
        return;
    box->setText(text);
    box->setCursorPosition(0);
}

} // namespace gui
