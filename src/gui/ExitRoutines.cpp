#include "gui/ExitRoutines.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace gui {

namespace {
std::vector<ExitRoutine>& routines()
{
    static std::vector<ExitRoutine> list;
    return list;
}
bool g_ran = false;
} // namespace

void registerExitRoutine(ExitRoutine routine)
{
    auto& list = routines();
    if (routine && std::find(list.begin(), list.end(), routine) == list.end())
        list.push_back(routine);
}

int exitRoutineCount()
{
    return int(routines().size());
}

void runExitRoutines()
{
    if (g_ran)
        return;
    g_ran = true;
    for (ExitRoutine r : routines())
        r();
}

void endProgram(int code)
{
    QCoreApplication::exit(code);
}

namespace testing {
void resetExitRoutines()
{
    routines().clear();
    g_ran = false;
}
} // namespace testing

} // namespace gui
