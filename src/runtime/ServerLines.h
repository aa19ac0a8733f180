#pragma once

#include <QString>

#include <optional>

// What a line of the server's console says about its run. The server tells
// its state only in words; these are the words the launcher looks for.
enum class ServerLineKind {
    Plain,         // nothing about the run
    Online,        // "Done (": the server is up
    PortTaken,     // the server's port is in use by another program
    EulaRequired,  // the server wants the EULA accepted first
};

struct ServerLine {
    ServerLineKind kind = ServerLineKind::Plain;
    // The game version named by the start-up line ("Starting minecraft server
    // version 1.20.1"), when the line is one. Not looked for in an Online line.
    std::optional<QString> version;
};

// What one whole line, without its colour sequences, says. A line that holds
// more than one marker counts as the first of Online, PortTaken, EulaRequired.
ServerLine ClassifyServerLine(const QString& line);
