#include "platform/ScriptControl.h"

#include <QJSEngine>
#include <QJSManagedValue>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace {
// What a run in the engine gave: its value, or nothing when it threw.
using RunResult = std::optional<QJSValue>;

// Runs `run` in the engine; a watchdog interrupts the engine when the run takes
// longer than `limit`. Nothing when the run threw, gave no text or was
// interrupted.
std::optional<QString> runWithin(QJSEngine& engine, std::chrono::milliseconds limit,
                                 const std::function<RunResult()>& run)
{
    std::jthread watchdog([&engine, limit](std::stop_token finished) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        wake.wait_for(lock, finished, limit, [] { return false; });
        if (!finished.stop_requested())
            engine.setInterrupted(true);
    });
    const RunResult value = run();
    watchdog.request_stop();
    watchdog.join();
    const bool interrupted = engine.isInterrupted();
    engine.setInterrupted(false);
    if (interrupted || !value || !value->isString())
        return std::nullopt;
    return value->toString();
}
} // namespace

ScriptControl::ScriptControl(std::chrono::milliseconds timeLimit)
    : timeLimit_(timeLimit), engine_(std::make_unique<QJSEngine>())
{
}

ScriptControl::~ScriptControl() = default;

std::optional<QString> ScriptControl::evaluate(const QString& program)
{
    return runWithin(*engine_, timeLimit_, [&]() -> RunResult {
        // The stack trace is filled exactly when the program throws (a syntax
        // error among it).
        QStringList thrownAt;
        QJSValue value = engine_->evaluate(program, QString(), 1, &thrownAt);
        if (!thrownAt.isEmpty())
            return std::nullopt;
        return value;
    });
}

std::optional<QString> ScriptControl::call(const QString& name, const QString& argument)
{
    QJSManagedValue function(engine_->globalObject().property(name), engine_.get());
    if (!function.isFunction())
        return std::nullopt;
    return runWithin(*engine_, timeLimit_, [&]() -> RunResult {
        QJSValue value = function.call({QJSValue(argument)});
        if (engine_->hasError()) {
            engine_->catchError();
            return std::nullopt;
        }
        return value;
    });
}
