#pragma once

#include <QString>

// What a line of the server's console says about its run. The server tells
// its state only in words; these are the words the launcher looks for.
enum class ServerLineKind {
    Plain,         // nothing about the run
    Online,        // "Done (": the server is up
    PortTaken,     // the server's port is in use by another program
    EulaRequired,  // the server wants the EULA accepted first
};

// The kind of one whole line, without its colour sequences. A line that
// holds more than one marker counts as the first of Online, PortTaken,
// EulaRequired.
ServerLineKind ClassifyServerLine(const QString& line);
