#pragma once

#include "core/ProgramFolder.h"
#include "gui/ExitRoutines.h"
#include "gui/SystemStandIn.h"
#include "web/support/ServiceBaseOverride.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

// For tests that run the whole program (StartProgram and its message loop):
// a program folder of their own with the first-run message answered, the
// web services on a local server that leaves them unanswered unless the test
// gives a reply, a count of how often the exit routines ran, and a stand-in
// for the system that passes every request on to the desktop until the test
// sets an answer (it ends with the test).
class StartProgramFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        testing::setProgramFolder(dir.path());
        QFile f(dir.filePath(QStringLiteral("config.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Window]\r\nFirsttime=false\r\n");
        f.close();
        gui::testing::resetExitRoutines();
        exitCalls() = 0;
        // A routine registered before the program's own, so the count shows how
        // often the list ran.
        gui::registerExitRoutine(&countExit);
        // The start-up asks the web services; here they never answer.
        ServiceBaseOverride::leaveServicesUnanswered(services);
        serviceBase.pointAt(services.base());
    }
    void TearDown() override
    {
        gui::testing::resetExitRoutines();
        testing::setProgramFolder(QString());
        serviceBase.restore();
    }
    QTemporaryDir dir;
    gui::testing::SystemStandIn system;
    LocalHttpServer services;
    ServiceBaseOverride serviceBase;

    static int& exitCalls()
    {
        static int calls = 0;
        return calls;
    }
    static void countExit() { ++exitCalls(); }
};
