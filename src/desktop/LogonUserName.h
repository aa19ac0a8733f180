#pragma once

#include <QString>

// The name of the user the program runs as, or the empty text when the
// system cannot tell.
QString GetLogonUserName();
