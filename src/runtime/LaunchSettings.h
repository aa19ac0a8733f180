#pragma once

// The Java and core lists of the launcher settings page.
void FillJavaList();
void FillCoreList();
