#pragma once

#include "runtime/ConsoleLines.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class ServerProcess;

// Follows the output of a server run: assembles it into lines, finds the
// server's states in them, and shows every line in the console box. It reads
// whatever the child has written as soon as it is there, so a server that
// prints fast is never slowed down by the launcher.
class ConsoleReader : public QObject {
    Q_OBJECT
public:
    static ConsoleReader& instance();

    // Starts following the process's output (a new run).
    void attach(ServerProcess* process);
    // Reads what the child has written and handles every complete line.
    void ReadServerOutput();
    // The state tests and the console for a batch of whole lines; `lineEnded`
    // is false for the last line of the output when it has no line end.
    void handleLines(const QStringList& lines, bool lineEnded = true);

private:
    ConsoleReader();
    void onProcessEnded();
    void handleReadLines(const QStringList& lines, bool lineEnded);
    void showPartial();
    void goOnline();

    QPointer<ServerProcess> process_;
    ConsoleLines lines_;
    QTimer quietTimer_;
};

// The game version read from the server's start-up line.
QString& ServerVersion();
