/*
 * Holds the launch settings and emits changed() only when a value really differs, after storing
 * it, so a directly connected slot already reads the new state.
 */
#include "runtime/LaunchProfile.h"

void LaunchProfile::setInputs(const LaunchInputs& inputs)
{
    if (inputs == inputs_)
        return;
    inputs_ = inputs;
    Q_EMIT changed();
}

void LaunchProfile::changeInputs(const std::function<void(LaunchInputs&)>& change)
{
    // The change works on a copy, so setInputs can still compare it with the old inputs.
    LaunchInputs inputs = inputs_;
    change(inputs);
    setInputs(inputs);
}

void LaunchProfile::setGbkCommands(bool gbk)
{
    if (gbk == gbkCommands_)
        return;
    gbkCommands_ = gbk;
    Q_EMIT changed();
}

void LaunchProfile::setCustomJava(const QString& path)
{
    if (path == customJava_)
        return;
    customJava_ = path;
    Q_EMIT changed();
}

LaunchCommand LaunchProfile::command(const std::function<bool(const QString&)>& fileExists) const
{
    return BuildLaunchCommand(inputs_, fileExists);
}
