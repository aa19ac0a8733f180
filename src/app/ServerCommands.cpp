#include "app/ServerCommands.h"

#include "app/Launcher.h"
#include "app/GlobalObjects.h"
#include "gui/Form.h"
#include "forms/MainWindowUnits.h"
#include "runtime/ServerRun.h"

#include <QRadioButton>

using namespace forms;

void SendServerCommand(const QString& command)
{
    gui::Form* f = app::mainForm();
    GlobalObjects* g = Globals();
    if (!f || !g || !g->serverRun)
        return;
    const bool gbk = (*f)[kGbkRadio]->isChecked();
    g->serverRun->writeLine(EncodeCommand(SingleCommandLine(command), gbk));
}
