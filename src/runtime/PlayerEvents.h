#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Players joining and leaving, read from the server's own log lines before
// they are translated (a name such as WARNER stays as it is), and the commands
// of the player list's pop-up menu.

enum class PlayerEventKind { Join, Leave };

struct PlayerEvent {
    PlayerEventKind kind;
    QString name; // as the server wrote it

    bool operator==(const PlayerEvent&) const = default;
};

// The log-in, leave and lost-connection patterns; case is ignored and "."
// matches any character but a line feed.
inline constexpr char16_t kLogInPattern[] =
    uR"(]: (.+?)\[/(.+?)\] logged in with entity id .+? at \(.+?\))";
inline constexpr char16_t kLeavePattern[] = uR"(]: (.+?) left the game)";
inline constexpr char16_t kLostConnectionPattern[] = uR"(]: (.+?) lost connection)";

// The events of a text of one or more log lines, in the order of the lines.
// Every line counts, the last one also without a line end. On each line the
// first match of each pattern is taken, in the order log in, leave, lost
// connection; a leave and a lost connection both give a Leave event. Give the
// text with ANSI sequences already removed.
QList<PlayerEvent> ParsePlayerEvents(const QString& text);

// Applies events to a list of names: a Join appends its name (a player who logs
// in twice gets two rows); a Leave removes the first row equal to its name,
// compared exactly, and changes nothing when there is none. `Rows` is any list
// of names with append, indexOf and removeAt (a QStringList, the player list).
template <typename Rows>
void ApplyPlayerEvents(Rows& rows, const QList<PlayerEvent>& events)
{
    for (const PlayerEvent& event : events) {
        if (event.kind == PlayerEventKind::Join) {
            rows.append(event.name);
        } else if (const qsizetype row = rows.indexOf(event.name); row >= 0) {
            rows.removeAt(row);
        }
    }
}

// One item of the player list's pop-up menu: the command sent is the prefix
// followed directly by the selected player's name.
struct PlayerMenuCommand {
    QString caption;
    QString prefix;
    bool separatorBefore = false;
};

// The menu's items in menu order.
const QList<PlayerMenuCommand>& PlayerMenuCommands();
