#include "app/StartScriptButtons.h"

#include "app/Launcher.h"
#include "core/ProgramFolder.h"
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
    choices.memory = f->checkBox(u"选择框_工具箱_输出内存设置"_s)->isChecked();
    choices.extra = f->checkBox(u"选择框_工具箱_输出额外参数"_s)->isChecked();
    choices.mode = f->checkBox(u"选择框_工具箱_输出模式参数"_s)->isChecked();
    const LaunchInputs inputs = LaunchInputsFromWindow();
    const bool batch = kind == 0;
    const auto bytes = batch ? BatchStartScript(inputs, choices) : ShellStartScript(inputs, choices);
    if (!bytes)
        return false;
    const QString path = ServerFolder() + (batch ? kBatchScriptName : kShellScriptName);
    if (const QString why = WriteStartScript(path, *bytes, !batch); !why.isEmpty()) {
        ShowStatusMessage(kStartScriptSaveFailedMessage + why);
        return false;
    }
    return true;
}
