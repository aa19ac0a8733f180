#pragma once

#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class QJSEngine;

// A JavaScript engine of its own for one task, in place of the Windows script
// control: the standard built-in objects and functions and nothing else (no
// file, process or network access). Whatever runs in it is stopped once it has
// run longer than the time limit, so no program can hold up its caller.
class ScriptControl {
public:
    static constexpr std::chrono::milliseconds kTimeLimit{2000};

    explicit ScriptControl(std::chrono::milliseconds timeLimit = kTimeLimit);
    ~ScriptControl();
    ScriptControl(const ScriptControl&) = delete;
    ScriptControl& operator=(const ScriptControl&) = delete;

    // The value of a program when it is a text; nothing when the program does
    // not parse, throws, gives another kind of value or runs past the limit.
    std::optional<QString> evaluate(const QString& program);

    // What the global function `name` returns for one text argument; nothing
    // as for evaluate, or when there is no such function.
    std::optional<QString> call(const QString& name, const QString& argument);

private:
    std::chrono::milliseconds timeLimit_;
    std::unique_ptr<QJSEngine> engine_;
};
