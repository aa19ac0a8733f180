/*
 * Registers one counting routine twice beside a second routine, then runs the process-wide list
 * twice; duplicates and repeat runs must leave two entries and one counted call.
 */
#include "gui/ExitRoutines.h"

#include <gtest/gtest.h>

namespace {
int g_calls = 0;
void countCall() { ++g_calls; }
void otherRoutine() {}

TEST(ExitRoutines, RegisteredOnceAndRunOnce)
{
    gui::testing::resetExitRoutines();
    g_calls = 0;
    gui::registerExitRoutine(&countCall);
    gui::registerExitRoutine(&countCall);
    gui::registerExitRoutine(&otherRoutine);
    EXPECT_EQ(gui::exitRoutineCount(), 2);
    gui::runExitRoutines();
    gui::runExitRoutines();
    EXPECT_EQ(g_calls, 1);
    gui::testing::resetExitRoutines();
}
} // namespace
