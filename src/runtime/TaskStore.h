#pragma once

// Reads task.json into the task list of the main window.
void LoadTasks();
