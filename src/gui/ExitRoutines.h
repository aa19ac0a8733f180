#pragma once

namespace gui {

// The run-time's list of exit routines: a routine is appended only if it is not
// listed yet, and the list runs once when the program ends, by whatever road.
using ExitRoutine = void (*)();

void registerExitRoutine(ExitRoutine routine);
int exitRoutineCount();
// Runs every registered routine once, in registration order; later calls do nothing.
void runExitRoutines();
// Ends the program from a handler: the message loop ends with `code`.
void endProgram(int code);

namespace testing {
// Forgets the list and the "already run" mark, for tests that start over.
void resetExitRoutines();
} // namespace testing

} // namespace gui
