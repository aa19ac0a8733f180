#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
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

// Runs the press action a screen reader offers for the object behind the
// interface. False when it offers none.
inline bool pressThroughAccessibility(QAccessibleInterface* face)
{
    QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

inline bool pressThroughAccessibility(QWidget* widget)
{
    return pressThroughAccessibility(QAccessible::queryAccessibleInterface(widget));
}

// A menu's item as a screen reader finds it: a child of the menu.
inline bool pressThroughAccessibility(QMenu* menu, QAction* item)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; face && i < face->childCount(); ++i)
        if (QAccessibleInterface* child = face->child(i); child && child->object() == item)
            return pressThroughAccessibility(child);
    return false;
}
