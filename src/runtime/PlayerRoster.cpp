/*
 * Keeps the player list in step with the run's events and emits changed() only when the list
 * really differs from before.
 */
#include "runtime/PlayerRoster.h"

void PlayerRoster::apply(const QList<PlayerEvent>& events)
{
    const QStringList before = players_;
    ApplyPlayerEvents(players_, events);
    if (players_ != before)
        Q_EMIT changed();
}

void PlayerRoster::clear()
{
    if (players_.isEmpty())
        return;
    players_.clear();
    Q_EMIT changed();
}

QString PlayersTileText(int players, const QString& limit)
{
    return QString::number(players) + QLatin1Char('/') + limit;
}
