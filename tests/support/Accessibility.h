#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QWidget>

// Runs the toggle action a screen reader offers for a check box or radio
// button. False when the widget offers none.
inline bool toggleThroughAccessibility(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::toggleAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::toggleAction());
    return true;
}
