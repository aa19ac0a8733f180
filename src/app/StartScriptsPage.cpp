/*
 * Writes a batch or shell start script from the launch profile, with the three option boxes read
 * at the moment of the click. The two buttons and the free function end in the same method, which
 * does nothing until attach has supplied the form.
 */
#include "app/StartScriptsPage.h"

#include "app/MainWindowPages.h"
#include "app/StatusLine.h"
#include "core/ProgramFolder.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "runtime/LaunchProfile.h"
#include "runtime/StartScripts.h"

#include <QCheckBox>

StartScriptsPage::StartScriptsPage(gui::EventRegistry& r, const LaunchProfile& profile) : profile_(profile)
{
    r.on(forms::kBatchScriptButton, gui::ev::Click, [this] { generateStartScript(0); });
    r.on(forms::kShellScriptButton, gui::ev::Click, [this] { generateStartScript(1); });
}

void StartScriptsPage::attach(gui::Form& form)
{
    form_ = &form;
}

bool StartScriptsPage::generateStartScript(int kind)
{
    if (!form_ || (kind != 0 && kind != 1))
        return false;
    gui::Form& f = *form_;
    StartScriptChoices choices;
    choices.memory = f[forms::kScriptMemoryBox]->isChecked();
    choices.extra = f[forms::kScriptExtraBox]->isChecked();
    choices.mode = f[forms::kScriptModeBox]->isChecked();
    // The inputs come from the profile, not from the edit boxes, so the script reflects what the
    // profile holds now.
    const LaunchInputs& inputs = profile_.inputs();
    const bool batch = kind == 0;
    const auto bytes = batch ? BatchStartScript(inputs, choices) : ShellStartScript(inputs, choices);
    // No content means no file is touched and no message is posted.
    if (!bytes)
        return false;
    const QString path = ServerFolder() + (batch ? kBatchScriptName : kShellScriptName);
    // An empty string means success; any other text is the reason shown.
    if (const QString why = WriteStartScript(path, *bytes, !batch); !why.isEmpty()) {
        StatusLineOf(f).post(kStartScriptSaveFailedMessage + why, StatusKind::Warning);
        return false;
    }
    return true;
}

bool GenerateStartScript(int kind)
{
    StartScriptsPage* page = app::page(&MainWindowPages::startScripts);
    return page && page->generateStartScript(kind);
}
