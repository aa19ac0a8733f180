#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Progress states of the taskbar button.
enum class TaskbarState {
    None = 0,
    Indeterminate = 1,
    Normal = 2,
    Error = 4,
    Paused = 8,
};

// The program's taskbar button: progress and thumbnail buttons where the desktop
// offers a taskbar list. This desktop offers none, so creation reports false and
// the program goes on without them.
class TaskbarButton : public QObject {
    Q_OBJECT
public:
    TaskbarButton() = default;
    ~TaskbarButton() override = default;

    bool CreateTaskbarList() { return false; }
    bool SetProgressState(TaskbarState) { return false; }
    // Thumbnail buttons below the taskbar preview: none on this desktop.
    bool AddThumbnailButtons(int /*count*/) { return false; }
    // Called when the desktop reports the taskbar button as created, and when a
    // thumbnail button is clicked (with its id). A desktop without a taskbar
    // list never calls them.
    void setButtonCreatedHandler(std::function<void()> handler) { buttonCreated_ = std::move(handler); }
    void setThumbnailClickHandler(std::function<void(int)> handler) { thumbnailClicked_ = std::move(handler); }
    void HookOwner(QWidget* owner) { owner_ = owner; }
    QWidget* owner() const { return owner_; }

private:
    QWidget* owner_ = nullptr;
    std::function<void()> buttonCreated_;
    std::function<void(int)> thumbnailClicked_;
};
