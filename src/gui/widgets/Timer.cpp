/*
 * Passes the timeouts of a coarse QTimer on as ticked(), for as long as the period is above 0.
 */
#include "gui/widgets/Timer.h"

namespace gui {

Timer::Timer(QObject* parent) : QObject(parent)
{
    timer_.setTimerType(Qt::CoarseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::ticked);
}

void Timer::setPeriod(int ms)
{
    period_ = ms < 0 ? 0 : ms;
    // At 0 a QTimer would fire continuously, so it is stopped instead.
    if (period_ == 0)
        timer_.stop();
    else
        timer_.start(period_);
}

} // namespace gui
