#include "runtime/TaskStore.h"

// The task list stays empty until the scheduled tasks are built.
void LoadTasks() {}
