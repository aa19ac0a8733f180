#include "gui/EventRegistry.h"

namespace gui {

void EventRegistry::on(const QString& unit, int number, Handler handler)
{
    handlers_.insert(Key{unit, number}, std::move(handler));
}

void EventRegistry::on(const QString& unit, int number, std::function<void()> handler)
{
    on(unit, number, Handler([h = std::move(handler)](UnitEvent&) { h(); }));
}

void EventRegistry::on(const QString& unit, int number, std::function<void(Form&)> handler)
{
    on(unit, number, Handler([h = std::move(handler)](UnitEvent& e) {
        if (e.form)
            h(*e.form);
    }));
}

void EventRegistry::remove(const QString& unit, int number)
{
    handlers_.remove(Key{unit, number});
}

bool EventRegistry::has(const QString& unit, int number) const
{
    return handlers_.contains(Key{unit, number});
}

bool EventRegistry::dispatch(UnitEvent& event) const
{
    const auto it = handlers_.constFind(Key{event.unit, event.number});
    if (it == handlers_.constEnd())
        return false;
    // Copy: a handler may replace its own registration while it runs.
    const Handler handler = it.value();
    handler(event);
    return true;
}

QList<QPair<QString, int>> EventRegistry::bindings() const
{
    QList<QPair<QString, int>> out;
    for (auto it = handlers_.constBegin(); it != handlers_.constEnd(); ++it)
        out.append({it.key().first, it.key().second});
    return out;
}

} // namespace gui
