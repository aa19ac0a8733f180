#include "app/ServerCommands.h"

#include "app/Launcher.h"
#include "gui/ShellOpen.h"
#include "core/TextEncoding.h"
#include "app/GlobalObjects.h"
#include "web/MakerAddresses.h"
#include "gui/Colour.h"
#include "gui/Form.h"
#include "gui/KeyCodes.h"
#include "app/RunControls.h"
#include "runtime/ServerProcess.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
constexpr quint32 kHintColour = 0x808080;
constexpr quint32 kTypedColour = 0;

QLineEdit* sendBox()
{
    return app::mainForm()->edit(u"编辑框_发送消息"_s);
}

bool showsHint(QLineEdit* box)
{
    return box->text() == kSendHint && gui::textColour(box) == kHintColour;
}
} // namespace

QByteArray EncodeCommand(const QString& command, bool gbkChosen)
{
    return gbkChosen ? WideToText(command, kCodePageGbk) : command.toUtf8();
}

QString SingleCommandLine(const QString& command)
{
    static const QRegularExpression lineBreak(u"\\r\\n|[\\r\\n]"_s);
    static const QRegularExpression outerBreaks(u"^[\\r\\n]+|[\\r\\n]+$"_s);
    QString line = command;
    line.remove(outerBreaks);
    return line.replace(lineBreak, u" "_s);
}

void SendServerCommand(const QString& command)
{
    gui::Form* f = app::mainForm();
    GlobalObjects* g = Globals();
    if (!f || !g || !g->serverProcess)
        return;
    const bool gbk = f->radio(u"单选框_使用GB2312编码"_s)->isChecked();
    g->serverProcess->WriteProcessLine(EncodeCommand(SingleCommandLine(command), gbk));
}

CommandHistoryWalk& CommandHistory()
{
    static CommandHistoryWalk history;
    return history;
}

void CommandHistoryWalk::add(const QString& text)
{
    if (entries_.isEmpty() || entries_.last() != text)
        entries_.append(text);
    cursor_ = int(entries_.size()) + 1;
    draft_.clear();
}

QString CommandHistoryWalk::up()
{
    if (entries_.isEmpty())
        return {};
    cursor_ = std::max(1, cursor_ - 1);
    return entries_.at(cursor_ - 1);
}

QString CommandHistoryWalk::down()
{
    if (entries_.isEmpty())
        return {};
    ++cursor_;
    if (cursor_ > entries_.size()) {
        cursor_ = int(entries_.size()) + 1;
        return draft_.isNull() ? QString(u""_s) : draft_;
    }
    return entries_.at(cursor_ - 1);
}

void CommandHistoryWalk::clear()
{
    entries_.clear();
    cursor_ = 1;
    draft_.clear();
}

void SendConsoleCommand()
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    QLineEdit* box = sendBox();
    const QString input = showsHint(box) ? QString() : box->text();
    QComboBox* quick = f->combo(u"组合框_快捷命令"_s);
    const int q = quick->currentIndex();
    const QString command = q > 0 ? quick->itemText(q) + u" "_s + input : input;
    GlobalObjects* g = Globals();
    if (!command.isEmpty() && !(g && g->serverProcess && g->serverProcess->IsProcessRunning()))
        ShowStatusMessage(kCommandWithoutServerMessage);
    SendServerCommand(command);
    if (!input.isEmpty())
        CommandHistory().add(input);
    box->clear();
}

void OnSendBoxKeyDown(int keyCode)
{
    QString shown;
    switch (keyCode) {
    case gui::KeyEnter: SendConsoleCommand(); return;
    case gui::KeyUp: shown = CommandHistory().up(); break;
    case gui::KeyDown: shown = CommandHistory().down(); break;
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
        CommandHistory().setDraft(sendBox()->text());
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
    QComboBox* quick = app::mainForm()->combo(u"组合框_快捷命令"_s);
    if (quick->currentText() == u"如何自定义快捷命令"_s) {
        ShellOpen(QString::fromUtf8(maker::kQuickCommandDocs));
        quick->setCurrentIndex(0);
    }
}
