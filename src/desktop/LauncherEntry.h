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

// What the dock shows for a progress state, as the properties of one
// launcher-entry update: "progress" (0 to 1), "progress-visible" and "urgent".
// Every update carries all three, so each one describes the whole state. The
// program gives no progress value, so a visible bar stands at 0. Nothing for a
// number that is no progress state.
std::optional<QVariantMap> LauncherEntryProperties(int state);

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

    // True when the update for the state was handed to the bus.
    bool SetProgressState(int state);
    // Whether the bus can be reached (connecting to it if need be).
    bool reachable() { return bus() != nullptr; }

    QString appUri() const;
    QString objectPath() const;

private:
    QDBusConnection* bus();
    bool send(const QVariantMap& properties);

    QString desktopFileName_;
    QString busAddress_;
    QString privateConnectionName_;
    std::optional<QDBusConnection> bus_;
    // The last state the dock was told about; it is cleared again on the way out.
    int shownState_ = kProgressNone;
};
