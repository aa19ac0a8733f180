#pragma once

#include <QDBusConnection>
#include <QString>
#include <QVariantMap>

#include <optional>

// Progress states of the program's taskbar button.
inline constexpr int kProgressNone = 0;
inline constexpr int kProgressIndeterminate = 1;
inline constexpr int kProgressNormal = 2;
inline constexpr int kProgressError = 4;
inline constexpr int kProgressPaused = 8;

// What the dock shows for a progress state and the progress value, as the
// properties of one launcher-entry update: "progress" (0 to 1),
// "progress-visible" and "urgent". Every update carries all three, so each one
// describes the whole state. A busy bar without a value, and no bar, stand at
// 0. Nothing for a number that is no progress state.
std::optional<QVariantMap> LauncherEntryProperties(int state, double progress = 0.0);

// The progress value of `completed` out of `total`, from 0 to 1 (a count below
// 0 or past the total stands at an end). Nothing for a total of 0 or less.
std::optional<double> ProgressFraction(qint64 completed, qint64 total);

// The state that a progress value puts the bar in: a value turns no bar and a
// busy bar into a normal one; an error or a pause stays.
int StateWithProgressValue(int state);

// "application://name.desktop" for a desktop file name with or without its
// ".desktop".
QString LauncherEntryAppUri(const QString& desktopFileName);

// The program's entry in docks and task managers that follow the launcher-entry
// signal on the session bus (com.canonical.Unity.LauncherEntry). Sending never
// waits for a reader and never fails loudly: without a bus nothing is shown and
// SetProgressState answers false. The bus is reached at the first update, not
// at construction. Used on the GUI thread.
class LauncherEntry {
public:
    // `desktopFileName` empty: the application's desktop file name at the time
    // of each update. `busAddress` empty: the session bus.
    explicit LauncherEntry(QString desktopFileName = {}, QString busAddress = {});
    ~LauncherEntry();
    LauncherEntry(const LauncherEntry&) = delete;
    LauncherEntry& operator=(const LauncherEntry&) = delete;

    // True when the update for the state was handed to the bus. No bar
    // (kProgressNone) forgets the progress value.
    bool SetProgressState(int state);
    // Shows `completed` out of `total` on the bar; true when the update was
    // handed to the bus. Nothing is sent for a total of 0 or less.
    bool SetProgressValue(qint64 completed, qint64 total);
    // Whether the bus can be reached (connecting to it if need be).
    bool reachable() { return bus() != nullptr; }

    QString appUri() const;
    QString objectPath() const;

private:
    QDBusConnection* bus();
    bool send(const QVariantMap& properties);
    // Tells the dock the state and value as they stand.
    bool update();

    QString desktopFileName_;
    QString busAddress_;
    QString privateConnectionName_;
    std::optional<QDBusConnection> bus_;
    // The last state the dock was told about; it is cleared again on the way out.
    int shownState_ = kProgressNone;
    // The state and value that the next update starts from.
    int state_ = kProgressNone;
    double progress_ = 0.0;
};
