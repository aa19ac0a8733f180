#pragma once

#include "runtime/PlayerEvents.h"

#include <QObject>
#include <QStringList>

// The players online, in the order they joined, as the run's player events
// tell them. A player who logs in twice is listed twice; a leave takes the
// first entry of that name. Emptied when a run ends.
class PlayerRoster : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QStringList& players() const { return players_; }
    int count() const { return int(players_.size()); }
    QString at(int row) const { return players_.value(row); }

    void apply(const QList<PlayerEvent>& events);
    void clear();

Q_SIGNALS:
    void changed();

private:
    QStringList players_;
};

// The dashboard's player tile: players online "/" the player limit as the
// property editor shows it, taken as it stands.
QString PlayersTileText(int players, const QString& limit);
