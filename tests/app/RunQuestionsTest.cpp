// The questions of a server run held open while the run goes on: the answer
// comes only after the server has ended by itself, or after a second start,
// and it acts on the run as it stands then.
#include "support/ServerRunFixture.h"

#include "app/ServerCommands.h"
#include "runtime/RunController.h"

#include <QCheckBox>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

class RunQuestionsTest : public ServerRunFixture {
protected:
    // Message boxes are answered by `answer` after `whileOpen` has run.
    void holdQuestionsOpen(std::function<void(const gui::MessageRequest&)> whileOpen)
    {
        gui::testing::setMessageResponder([this, whileOpen](const gui::MessageRequest& r) {
            messages.append(r);
            whileOpen(r);
            return answer;
        });
    }

    QString crashLabel() const { return form->label(u"透明标签_仪表盘崩溃重启"_s)->text(); }

    int balloonsSaying(const QString& text) const
    {
        int n = 0;
        for (const TrayIcon::Balloon& b : Globals()->trayIcon->balloons())
            n += b.text == text;
        return n;
    }
};

struct EndWhileAsked {
    const char* name;
    bool crashRestart;
};

void PrintTo(const EndWhileAsked& c, std::ostream* os)
{
    *os << c.name;
}

class ForceStopQuestionTest : public RunQuestionsTest, public ::testing::WithParamInterface<EndWhileAsked> {};

// The user confirms the force stop only after the server has ended by itself:
// nothing is said to be force-stopped, and a run that a crash restart brought
// up meanwhile, which the question was not about, runs on.
TEST_P(ForceStopQuestionTest, AnsweredAfterTheServerEndedByItself)
{
    const bool crashRestart = GetParam().crashRestart;
    acceptEula();
    gui::Form& f = launch();
    if (crashRestart)
        switchCrashRestartOn();
    click("按钮_开启服务器");
    ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();
    const qint64 askedPid = Globals()->serverRun->process().GetChildProcessId();

    bool ended = false;
    holdQuestionsOpen([&](const gui::MessageRequest&) {
        SendServerCommand(u"stop"_s);
        if (crashRestart)
            ended = waitFor([&] { return crashLabel() == u"1次"_s && status() == u"[Online]"_s; });
        else
            ended = waitForStatus(u"[Offline]"_s);
    });
    answer = gui::MsgResult::Yes;
    click("按钮_强制关闭服务器");
    ASSERT_TRUE(ended) << console().toStdString();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().title, u"危险行为"_s);

    EXPECT_EQ(balloonsSaying(u"服务端已被强制关闭\r\n可能会因为强制关闭造成数据丢失"_s), 0);
    if (crashRestart) {
        EXPECT_TRUE(ServerProcessRunning());
        EXPECT_NE(Globals()->serverRun->process().GetChildProcessId(), askedPid);
        EXPECT_EQ(status(), u"[Online]"_s);
        EXPECT_TRUE(f.checkBox(u"选择框_崩溃重启"_s)->isChecked());
        EXPECT_TRUE(f.button(u"按钮_关闭服务器"_s)->isEnabled());
        EXPECT_FALSE(f.button(u"按钮_开启服务器"_s)->isEnabled());
    } else {
        EXPECT_FALSE(ServerProcessRunning());
        EXPECT_EQ(status(), u"[Offline]"_s);
        EXPECT_TRUE(f.button(u"按钮_开启服务器"_s)->isEnabled());
        EXPECT_FALSE(f.button(u"按钮_关闭服务器"_s)->isEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(, ForceStopQuestionTest,
                         ::testing::Values(EndWhileAsked{"CrashRestartOff", false},
                                           EndWhileAsked{"CrashRestartOn", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// What happens while the EULA question is open, before it is answered.
enum class WhileEulaAsked {
    RefusingServerExits,     // the run that asked has ended
    SecondStartStillRunning, // then the user starts again, and answers while that run starts
    SecondStartEndedToo,     // ... and answers once that run has refused and ended too
};

struct EulaCase {
    const char* name;
    WhileEulaAsked disturbance;
    gui::MsgResult answer;
};

void PrintTo(const EulaCase& c, std::ostream* os)
{
    *os << c.name;
}

class EulaQuestionTest : public RunQuestionsTest, public ::testing::WithParamInterface<EulaCase> {};

// However the runs stood when it was answered, accepting the EULA brings the
// server online once: when the user stops it, it stays off. Declined, it
// starts nothing; a second start made meanwhile asks for itself.
TEST_P(EulaQuestionTest, AnsweredAfterTheRunsMovedOn)
{
    const EulaCase& c = GetParam();
    gui::Form& f = launch();
    bool disturbed = false;
    holdQuestionsOpen([&](const gui::MessageRequest&) {
        if (messages.size() > 1)
            return;
        disturbed = waitFor([&] { return status() == u"[Offline]"_s && !ServerProcessRunning(); });
        if (!disturbed || c.disturbance == WhileEulaAsked::RefusingServerExits)
            return;
        click("按钮_开启服务器");
        disturbed = status() == u"[Loading]"_s;
        if (c.disturbance == WhileEulaAsked::SecondStartEndedToo)
            disturbed = waitFor([&] { return status() == u"[Offline]"_s && !ServerProcessRunning(); });
    });
    answer = c.answer;
    click("按钮_开启服务器");
    ASSERT_TRUE(waitFor([&] { return !messages.isEmpty(); })) << console().toStdString();
    ASSERT_TRUE(disturbed) << console().toStdString();

    if (c.answer == gui::MsgResult::Ok) {
        ASSERT_TRUE(waitForStatus(u"[Online]"_s)) << console().toStdString();
        QFile eula(serverDir() + u"eula.txt"_s);
        ASSERT_TRUE(eula.open(QIODevice::ReadOnly));
        EXPECT_EQ(eula.readAll(), EulaFileText());
        EXPECT_EQ(messages.size(), 1);
        QSignalSpy settled(Globals()->runController.get(), &RunController::runSettled);
        click("按钮_关闭服务器");
        ASSERT_TRUE(waitFor([&] { return settled.count() == 1; })) << console().toStdString();
        EXPECT_EQ(status(), u"[Offline]"_s);
        EXPECT_FALSE(ServerProcessRunning());
        return;
    }
    const qsizetype asked = c.disturbance == WhileEulaAsked::SecondStartStillRunning ? 2 : 1;
    ASSERT_TRUE(waitFor([&] { return messages.size() == asked && status() == u"[Offline]"_s && !ServerRunning(); }))
        << messages.size() << console().toStdString();
    for (const gui::MessageRequest& m : messages)
        EXPECT_EQ(m.title, u"Mojang EULA 协议"_s);
    // The server's own eula.txt says the EULA is not accepted.
    QFile eula(serverDir() + u"eula.txt"_s);
    ASSERT_TRUE(eula.open(QIODevice::ReadOnly));
    EXPECT_TRUE(eula.readAll().endsWith("eula=false\n"));
    EXPECT_TRUE(f.button(u"按钮_开启服务器"_s)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    , EulaQuestionTest,
    ::testing::Values(
        EulaCase{"AcceptedAfterTheServerExited", WhileEulaAsked::RefusingServerExits, gui::MsgResult::Ok},
        EulaCase{"AcceptedWhileASecondStartRuns", WhileEulaAsked::SecondStartStillRunning, gui::MsgResult::Ok},
        EulaCase{"AcceptedAfterASecondStartEnded", WhileEulaAsked::SecondStartEndedToo, gui::MsgResult::Ok},
        EulaCase{"DeclinedWhileASecondStartRuns", WhileEulaAsked::SecondStartStillRunning, gui::MsgResult::Cancel}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
