#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
#include <QWidget>

// Runs an action that a screen reader finds on the object behind the
// interface. False when the object offers no such action.
inline bool doAccessibleAction(QAccessibleInterface* face, const QString& action)
{
    QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(action))
        return false;
    actions->doAction(action);
    return true;
}

// The toggle of a check box or radio button.
inline bool toggleThroughAccessibility(QWidget* widget)
{
    return doAccessibleAction(QAccessible::queryAccessibleInterface(widget),
                              QAccessibleActionInterface::toggleAction());
}

// The press of a button, link or other unit a click acts on.
inline bool pressThroughAccessibility(QWidget* widget)
{
    return doAccessibleAction(QAccessible::queryAccessibleInterface(widget), QAccessibleActionInterface::pressAction());
}

// The press of a menu's item, as a screen reader finds it: a child of the menu.
inline bool pressThroughAccessibility(QMenu* menu, QAction* item)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; face && i < face->childCount(); ++i)
        if (QAccessibleInterface* child = face->child(i); child && child->object() == item)
            return doAccessibleAction(child, QAccessibleActionInterface::pressAction());
    return false;
}
