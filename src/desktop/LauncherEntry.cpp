/*
 * Turns a progress state and value into launcher-entry signals on D-Bus. Both setters change the
 * stored state and value, then go through update(), which builds the full property map and hands
 * it to send(). That needs an application URI and a connected bus, which bus() opens on first use.
 * The state last sent is kept apart from the state wanted, so the destructor knows whether a dock
 * still has something to clear.
 */
#include "desktop/LauncherEntry.h"

#include <QDBusMessage>
#include <QGuiApplication>

#include <atomic>

using namespace Qt::StringLiterals;

namespace {

const QString kInterface = u"com.canonical.Unity.LauncherEntry"_s;
const QString kPathPrefix = u"/com/canonical/unity/launcherentry/"_s;

QVariantMap properties(double progress, bool progressVisible, bool urgent)
{
    return QVariantMap{
        {u"progress"_s, progress},
        {u"progress-visible"_s, progressVisible},
        {u"urgent"_s, urgent},
    };
}

} // namespace

std::optional<QVariantMap> LauncherEntryProperties(int state, double progress)
{
    switch (state) {
    case kProgressNone:
        return properties(0.0, false, false);
    case kProgressIndeterminate:
        // The protocol has no moving bar: a busy one stands at 0.
        return properties(0.0, true, false);
    case kProgressNormal:
    case kProgressPaused: return properties(progress, true, false);
    case kProgressError:
        // The protocol has no colour for a failed bar: the entry asks for
        // attention instead, and no bar suggests that work goes on.
        return properties(progress, false, true);
    default:
        return std::nullopt;
    }
}

std::optional<double> ProgressFraction(qint64 completed, qint64 total)
{
    if (total <= 0)
        return std::nullopt;
    // The check above rules out a division by zero and gives qBound a valid range: 3 of 4 gives
    // 0.75, 12 of 10 gives 1.
    return double(qBound<qint64>(0, completed, total)) / double(total);
}

int StateWithProgressValue(int state)
{
    return state == kProgressNone || state == kProgressIndeterminate ? kProgressNormal : state;
}

QString LauncherEntryAppUri(const QString& desktopFileName)
{
    QString name = desktopFileName;
    if (!name.endsWith(u".desktop"_s))
        name += u".desktop"_s;
    return u"application://"_s + name;
}

LauncherEntry::LauncherEntry(QString desktopFileName, QString busAddress)
    : desktopFileName_(std::move(desktopFileName)), busAddress_(std::move(busAddress))
{
}

LauncherEntry::~LauncherEntry()
{
    // A dock keeps an entry's last state while the program is gone.
    if (shownState_ != kProgressNone)
        SetProgressState(kProgressNone);
    // Only a connection that bus() opened by address has a name; the session bus is shared and
    // left alone. The clearing signal needs the connection, so this comes last.
    if (!privateConnectionName_.isEmpty())
        QDBusConnection::disconnectFromBus(privateConnectionName_);
}

QString LauncherEntry::appUri() const
{
    const QString name = desktopFileName_.isEmpty() ? QGuiApplication::desktopFileName() : desktopFileName_;
    return name.isEmpty() ? QString() : LauncherEntryAppUri(name);
}

QString LauncherEntry::objectPath() const
{
    // Object path elements allow only letters, digits and underscores.
    QString element = appUri().mid(int(qstrlen("application://")));
    // For example, "my-app.desktop" becomes "my_app_desktop".
    for (QChar& c : element) {
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80))
            c = u'_';
    }
    // D-Bus forbids an empty path element, so a missing application name gives an underscore.
    return kPathPrefix + (element.isEmpty() ? u"_"_s : element);
}

QDBusConnection* LauncherEntry::bus()
{
    // The first result is kept, connected or not.
    if (!bus_) {
        if (busAddress_.isEmpty()) {
            bus_ = QDBusConnection::sessionBus();
        } else {
            // Qt finds connections by name, so each entry with its own address needs a new one.
            static std::atomic<int> counter{0};
            privateConnectionName_ = u"launcher-entry-"_s + QString::number(++counter);
            bus_ = QDBusConnection::connectToBus(busAddress_, privateConnectionName_);
        }
    }
    return bus_->isConnected() ? &*bus_ : nullptr;
}

bool LauncherEntry::send(const QVariantMap& props)
{
    const QString uri = appUri();
    if (uri.isEmpty())
        return false;
    QDBusConnection* connection = bus();
    if (!connection)
        return false;
    QDBusMessage message = QDBusMessage::createSignal(objectPath(), kInterface, u"Update"_s);
    message << uri << props;
    return connection->send(message);
}

bool LauncherEntry::SetProgressState(int state)
{
    // Unknown numbers are refused before they are stored, because update() dereferences the
    // properties of state_ without a check.
    if (!LauncherEntryProperties(state))
        return false;
    state_ = state;
    if (state == kProgressNone)
        progress_ = 0.0;
    return update();
}

bool LauncherEntry::SetProgressValue(qint64 completed, qint64 total)
{
    const std::optional<double> fraction = ProgressFraction(completed, total);
    if (!fraction)
        return false;
    progress_ = *fraction;
    // After an error the new value is still stored and sent, but the bar stays hidden.
    state_ = StateWithProgressValue(state_);
    return update();
}

bool LauncherEntry::update()
{
    if (!send(*LauncherEntryProperties(state_, progress_)))
        return false;
    // A failed send leaves the record of what the dock last received.
    shownState_ = state_;
    return true;
}
