#include "app/ServerPropertiesPage.h"

// The editor keeps its defined values until the properties editor is built.
void LoadServerProperties(gui::Form&) {}
