#include "gui/EventRegistry.h"

namespace gui {

QString EventRegistry::key(const QString& unit, int number)
{
    return unit + QLatin1Char('#') + QString::number(number);
}

void EventRegistry::on(const QString& unit, int number, Handler handler)
{
    const QString k = key(unit, number);
    handlers_.insert(k, std::move(handler));
    keys_.insert(k, {unit, number});
}

void EventRegistry::on(const QString& unit, int number, std::function<void()> handler)
{
    on(unit, number, Handler([h = std::move(handler)](UnitEvent&) { h(); }));
}

void EventRegistry::remove(const QString& unit, int number)
{
    handlers_.remove(key(unit, number));
    keys_.remove(key(unit, number));
}

bool EventRegistry::has(const QString& unit, int number) const
{
    return handlers_.contains(key(unit, number));
}

bool EventRegistry::dispatch(UnitEvent& event) const
{
    const auto it = handlers_.constFind(key(event.unit, event.number));
    if (it == handlers_.constEnd())
        return false;
    // Copy: a handler may replace its own registration while it runs.
    const Handler handler = it.value();
    handler(event);
    return true;
}

QList<QPair<QString, int>> EventRegistry::bindings() const
{
    return keys_.values();
}

} // namespace gui
