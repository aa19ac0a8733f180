#pragma once

#include "desktop/LauncherEntry.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>

#include <functional>
#include <memory>

// Progress states of the taskbar button.
enum class TaskbarState {
    None = 0,
    Indeterminate = 1,
    Normal = 2,
    Error = 4,
    Paused = 8,
};

// The program's button in the desktop's taskbar or dock. The progress state is
// shown through the launcher entry on the session bus (docks and task managers
// that follow it show a busy bar, or ask for attention on an error), and an
// error also sets the urgency hint of the owner window, which window managers
// show on their own. Without a session bus only the urgency hint remains; nothing
// here ever fails the program or waits for the desktop.
//
// A window's own entry on the taskbar is asked of the window manager: it can be
// taken off the taskbar and put back, and the window made the active one.
//
// Thumbnail buttons under the window preview have no counterpart on these
// desktops: none are added, and the button-created and click routines are
// kept but never called. Nor have tabs of their own for parts of a window, an
// icon over the entry, and the preview's tip and clip: none of them are here.
class TaskbarButton : public QObject {
    Q_OBJECT
public:
    // `desktopFileName` empty: the application's. `busAddress` empty: the
    // session bus of the environment.
    explicit TaskbarButton(QString desktopFileName = {}, QString busAddress = {});
    ~TaskbarButton() override;

    // True when the session bus can be reached, so docks can be told the
    // state. The program goes on either way. After ReleaseTaskbarList, takes
    // the desktop up again.
    bool CreateTaskbarList();
    // Lets the desktop go: what docks were shown is cleared, and until the
    // next CreateTaskbarList every operation answers false.
    void ReleaseTaskbarList();
    // True when a dock was told the state. The urgency hint for an error is
    // set whether or not a bus is there.
    bool SetProgressState(TaskbarState state);
    // Shows `completed` out of `total` on the bar; without a bar, or with a
    // busy one, the bar becomes a normal one. True when a dock was told; false
    // for a total of 0 or less.
    bool SetProgressValue(qint64 completed, qint64 total);
    // Puts the window's entry on the taskbar (AddTab) or takes it off
    // (DeleteTab); true when the window manager was asked. A window that is
    // hidden and shown again is back on the taskbar.
    bool AddTab(QWindow* window);
    bool DeleteTab(QWindow* window);
    // Makes the window the active one, which its entry shows; true when the
    // window manager was asked, false for a window that is not shown. The
    // taskbar here shows as active only the window that is, so SetActiveAlt
    // asks for the same.
    bool ActivateTab(QWindow* window);
    bool SetActiveAlt(QWindow* window);
    bool AddThumbnailButtons(int /*count*/) { return false; }
    void setButtonCreatedHandler(std::function<void()> handler) { buttonCreated_ = std::move(handler); }
    void setThumbnailClickHandler(std::function<void(int)> handler) { thumbnailClicked_ = std::move(handler); }
    // The window whose urgency hint an error sets.
    void HookOwner(QWindow* owner) { owner_ = owner; }
    QWindow* owner() const { return owner_; }

Q_SIGNALS:
    // An error state asked for the user's attention.
    void attentionRequested();

private:
    QString desktopFileName_;
    QString busAddress_;
    // Empty once released.
    std::unique_ptr<LauncherEntry> entry_;
    QPointer<QWindow> owner_;
    std::function<void()> buttonCreated_;
    std::function<void(int)> thumbnailClicked_;
};
