#pragma once

#include "desktop/LauncherEntry.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>

#include <functional>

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
// Thumbnail buttons under the window preview have no counterpart on these
// desktops: none are added, and the button-created and click routines are
// kept but never called.
class TaskbarButton : public QObject {
    Q_OBJECT
public:
    // `desktopFileName` empty: the application's. `busAddress` empty: the
    // session bus of the environment.
    explicit TaskbarButton(QString desktopFileName = {}, QString busAddress = {});
    ~TaskbarButton() override;

    // True when the session bus can be reached, so docks can be told the
    // state. The program goes on either way.
    bool CreateTaskbarList();
    // True when a dock was told the state. The urgency hint for an error is
    // set whether or not a bus is there.
    bool SetProgressState(TaskbarState state);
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
    LauncherEntry entry_;
    QPointer<QWindow> owner_;
    std::function<void()> buttonCreated_;
    std::function<void(int)> thumbnailClicked_;
};
