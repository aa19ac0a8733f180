#pragma once

#include <QProcess>
#include <QString>

// Why a program could not be started, in the user's words: QProcess's error,
// made precise for a program that did not start at all from what lies at its
// place (nothing, a file the user may not run, something that is no program).
// A bare name is looked for on the search path.
QString StartFailureReason(QProcess::ProcessError error, const QString& program);
// The message for a server whose Java could not be started.
QString StartFailureText(const QString& program, const QString& reason);
// The message for a server whose program could not be started in
// `workingFolder`. A working folder that is not there keeps any program from
// starting, so that is what is said, naming the folder; otherwise the
// program's own reason.
QString StartFailureMessage(QProcess::ProcessError error, const QString& program, const QString& workingFolder);
