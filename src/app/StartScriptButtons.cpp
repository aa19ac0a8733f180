#include "app/StartScriptButtons.h"

#include "app/Launcher.h"
#include "core/ProgramFolder.h"
#include "gui/Form.h"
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
    if (kind == 0) {
        const auto bytes = BatchStartScript(inputs, choices);
        return bytes && WriteStartScript(ServerFolder() + kBatchScriptName, *bytes, false);
    }
    const auto bytes = ShellStartScript(inputs, choices);
    return bytes && WriteStartScript(ServerFolder() + kShellScriptName, *bytes, true);
}
