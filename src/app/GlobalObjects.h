#pragma once

#include "app/AppContext.h"

// Building the program's context, and the names the tests use for it.
using GlobalObjects = AppContext;

// The context; nullptr before BuildGlobalObjects and after ReleaseGlobalObjects.
GlobalObjects* Globals();

// Builds the context afresh (releasing one built before) and binds its run.
void BuildGlobalObjects();
// The exit routine: releases the context's objects in their order. A running
// server is not stopped here.
void ReleaseGlobalObjects();

// Back to the state before start-up, in one call for tests: the main window
// and every program-wide object go, and no program folder stays locked.
void ResetGlobalObjectsForTest();
