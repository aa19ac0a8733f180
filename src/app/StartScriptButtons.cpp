/*
 * Builds a start script from the launch settings shown in the window and the three option boxes,
 * then writes it into the server folder. Missing main window, unknown kind, no script content and
 * a failed write all return false, but only the failed write shows a warning.
 */
#include "app/StartScriptButtons.h"

#include "app/Launcher.h"
#include "core/ProgramFolder.h"
#include "forms/MainWindowUnits.h"
#include "gui/Form.h"
#include "app/RunControls.h"
#include "app/ServerStart.h"
#include "runtime/StartScripts.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

bool GenerateStartScript(int kind)
{
    gui::Form* f = app::mainForm();
    if (!f || (kind != 0 && kind != 1))
        return false;
    StartScriptChoices choices;
    choices.memory = (*f)[forms::kScriptMemoryBox]->isChecked();
    choices.extra = (*f)[forms::kScriptExtraBox]->isChecked();
    choices.mode = (*f)[forms::kScriptModeBox]->isChecked();
    const LaunchInputs inputs = LaunchInputsFromWindow();
    const bool batch = kind == 0;
    const auto bytes = batch ? BatchStartScript(inputs, choices) : ShellStartScript(inputs, choices);
    if (!bytes)
        return false;
    const QString path = ServerFolder() + (batch ? kBatchScriptName : kShellScriptName);
    // An empty string means the write succeeded; otherwise it holds the reason, appended to the
    // message.
    if (const QString why = WriteStartScript(path, *bytes, !batch); !why.isEmpty()) {
        ShowStatusWarning(kStartScriptSaveFailedMessage + why);
        return false;
    }
    return true;
}
