#include "app/UpdateCheck.h"

// No update check is made until the update service client is built.
void CheckForUpdate() {}
