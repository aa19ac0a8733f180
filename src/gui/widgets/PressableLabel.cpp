#include "gui/widgets/PressableLabel.h"

#include <QAccessibleWidget>

namespace gui {

namespace {

class PressableLabelInterface : public QAccessibleWidget {
public:
    explicit PressableLabelInterface(PressableLabel* label) : QAccessibleWidget(label) {}

    QAccessible::Role role() const override { return label()->accessibleRole(); }

    QString text(QAccessible::Text t) const override
    {
        // Known by what it shows, as a label is.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            label()->press();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    PressableLabel* label() const { return static_cast<PressableLabel*>(widget()); }
};

QAccessibleInterface* pressableLabelFactory(const QString&, QObject* object)
{
    auto* label = qobject_cast<PressableLabel*>(object);
    return label ? new PressableLabelInterface(label) : nullptr;
}

} // namespace

PressableLabel::PressableLabel(QWidget* parent) : QLabel(parent)
{
    // Before the label tells of its first change: the interface made for that
    // is the one the label keeps. Installed after the widgets' own factory,
    // this one is asked first.
    static const bool installed = [] {
        QAccessible::installFactory(pressableLabelFactory);
        return true;
    }();
    (void)installed;
}

void PressableLabel::press()
{
    if (isEnabled() && press_)
        press_();
}

} // namespace gui
