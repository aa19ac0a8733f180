#pragma once

#include "gui/UnitEvent.h"
#include "gui/UnitRef.h"

#include <QHash>
#include <QString>

#include <functional>

namespace gui {

// Handlers are bound by unit name and event number. A window binds every event
// its definition lists to the registry; the handler is looked up when the event
// fires, so code may register handlers after the window was built. An event
// without a handler does nothing.
class EventRegistry {
public:
    using Handler = std::function<void(UnitEvent&)>;

    void on(const QString& unit, int number, Handler handler);
    // Convenience for handlers that need no event data.
    void on(const QString& unit, int number, std::function<void()> handler);
    // Handlers that work on the window the event happened in.
    void on(const QString& unit, int number, std::function<void(Form&)> handler);
    // The same, bound by a unit's, menu item's or window's handle.
    template <typename Ref, typename Body>
        requires requires(const Ref& r) { r.text(); }
    void on(const Ref& ref, int number, Body&& handler)
    {
        on(ref.text(), number, std::forward<Body>(handler));
    }
    void remove(const QString& unit, int number);
    bool has(const QString& unit, int number) const;

    // Runs the handler if one is registered. Returns true when one ran.
    bool dispatch(UnitEvent& event) const;

    // Every (unit, number) pair that has a handler, for checks against the definitions.
    QList<QPair<QString, int>> bindings() const;

private:
    using Key = std::pair<QString, int>;
    QHash<Key, Handler> handlers_;
};

} // namespace gui
