#pragma once

#include <QObject>
#include <QTimer>

namespace gui {

// A timer unit. Its period is in milliseconds; a period of 0 stops it.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);
    void setPeriod(int ms);
    int period() const { return period_; }
    bool isRunning() const { return timer_.isActive(); }
    // Runs one tick now, as if the period had elapsed (for tests that step time).
    void tickNow() { Q_EMIT ticked(); }

Q_SIGNALS:
    void ticked();

private:
    QTimer timer_;
    int period_ = 0;
};

} // namespace gui
