#pragma once

#include <QObject>

class QWidget;

// The program's taskbar button: progress and thumbnail buttons where the desktop
// offers a taskbar list. This desktop offers none, so creation reports false and
// the program goes on without them.
class TaskbarButton : public QObject {
    Q_OBJECT
public:
    TaskbarButton() = default;
    ~TaskbarButton() override = default;

    bool CreateTaskbarList() { return false; }
    void HookOwner(QWidget* owner) { owner_ = owner; }
    QWidget* owner() const { return owner_; }

private:
    QWidget* owner_ = nullptr;
};
