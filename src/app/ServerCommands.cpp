#include "app/ServerCommands.h"

#include "app/Launcher.h"
#include "gui/ShellOpen.h"
#include "app/GlobalObjects.h"
#include "web/MakerAddresses.h"
#include "gui/Colour.h"
#include "gui/Form.h"
#include "gui/KeyCodes.h"
#include "app/RunControls.h"
#include "forms/MainWindowUnits.h"
#include "runtime/ServerRun.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace forms;

namespace {
constexpr quint32 kHintColour = 0x808080;
constexpr quint32 kTypedColour = 0;

QLineEdit* sendBox()
{
    return (*app::mainForm())[kSendBox];
}

bool showsHint(QLineEdit* box)
{
    return box->text() == kSendHint && gui::textColour(box) == kHintColour;
}
} // namespace

void SendServerCommand(const QString& command)
{
    gui::Form* f = app::mainForm();
    GlobalObjects* g = Globals();
    if (!f || !g || !g->serverRun)
        return;
    const bool gbk = (*f)[kGbkRadio]->isChecked();
    g->serverRun->writeLine(EncodeCommand(SingleCommandLine(command), gbk));
}

void SendConsoleCommand()
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    QLineEdit* box = sendBox();
    const QString input = showsHint(box) ? QString() : box->text();
    QComboBox* quick = (*f)[kQuickCommandCombo];
    const int q = quick->currentIndex();
    const QString command = q > 0 ? quick->itemText(q) + u" "_s + input : input;
    GlobalObjects* g = Globals();
    if (!command.isEmpty() && !(g && g->serverRun && g->serverRun->processRunning()))
        ShowStatusWarning(kCommandWithoutServerMessage);
    SendServerCommand(command);
    if (!input.isEmpty() && g)
        g->commandHistory.add(input);
    box->clear();
}

void OnSendBoxKeyDown(int keyCode)
{
    QString shown;
    switch (keyCode) {
    case gui::KeyEnter: SendConsoleCommand(); return;
    case gui::KeyUp: shown = Globals()->commandHistory.up(); break;
    case gui::KeyDown: shown = Globals()->commandHistory.down(); break;
    default: return;
    }
    if (!shown.isNull()) {
        QLineEdit* box = sendBox();
        gui::setTextColour(box, kTypedColour);
        box->setText(shown);
        box->end(false);
    }
}

void OnSendBoxKeyUp(int keyCode)
{
    if (keyCode != gui::KeyUp && keyCode != gui::KeyDown)
        Globals()->commandHistory.setDraft(sendBox()->text());
}

void ShowSendHint()
{
    QLineEdit* box = sendBox();
    if (showsHint(box)) {
        box->clear();
        gui::setTextColour(box, kTypedColour);
    }
}

void OnSendBoxFocus()
{
    QLineEdit* box = sendBox();
    if (box->text().isEmpty() && gui::textColour(box) == kTypedColour) {
        box->setText(kSendHint);
        box->setCursorPosition(0);
        gui::setTextColour(box, kHintColour);
    }
}

void OnQuickCommandChanged()
{
    QComboBox* quick = (*app::mainForm())[kQuickCommandCombo];
    if (quick->currentText() == u"如何自定义快捷命令"_s) {
        ShellOpen(QString::fromUtf8(maker::kQuickCommandDocs));
        quick->setCurrentIndex(0);
    }
}
