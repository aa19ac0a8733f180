/*
 * Checks how the program's own web engine switches are joined to those the user has already set,
 * which user id turns the sandbox off, and that the process environment receives both results. The
 * first two tests pass plain values; the last one changes real environment variables under a
 * ScopedEnvironment before it calls PrepareWebEngineEnvironment.
 */
#include "platform/WebEngineEnvironment.h"

#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

constexpr const char* kOwn = "--disable-gpu --disable-background-networking --disable-component-update "
                             "--disable-domain-reliability";

TEST(WebEngineEnvironmentTest, OurSwitchesFollowTheUsersOwnOnce)
{
    struct Case {
        QByteArray inherited;
        QByteArray expected;
    };
    // In the fourth case the outer spaces go, the double space inside stays, and --disable-gpu is
    // not added again, so just the three switches that were absent are appended.
    const QList<Case> cases = {
        {"", kOwn},
        {"   ", kOwn},
        {"--lang=zh-CN", QByteArray("--lang=zh-CN ") + kOwn},
        {" --disable-gpu  --lang=zh-CN ",
         "--disable-gpu  --lang=zh-CN --disable-background-networking --disable-component-update "
         "--disable-domain-reliability"},
        {kOwn, kOwn},
        // A switch that only begins like one of ours is another switch.
        {"--disable-gpu-compositing", QByteArray("--disable-gpu-compositing ") + kOwn},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WebEngineSwitches(c.inherited), c.expected) << c.inherited.constData();
}

TEST(WebEngineEnvironmentTest, TheSandboxIsOffOnlyForRoot)
{
    EXPECT_TRUE(WebEngineNeedsNoSandbox(0));
    for (uid_t user : {1u, 1000u, 65534u})
        EXPECT_FALSE(WebEngineNeedsNoSandbox(user)) << user;
}

TEST(WebEngineEnvironmentTest, TheProcessGetsBothVariablesBeforeTheEngineStarts)
{
    ScopedEnvironment environment;
    environment.set(kWebEngineSwitchesVariable, "--lang=zh-CN");
    // Unset first, so that a value inherited from the shell cannot decide the check for users
    // other than root.
    environment.unset(kWebEngineNoSandboxVariable);
    PrepareWebEngineEnvironment();
    EXPECT_EQ(qgetenv(kWebEngineSwitchesVariable), QByteArray("--lang=zh-CN ") + kOwn);
    if (geteuid() == 0)
        EXPECT_EQ(qgetenv(kWebEngineNoSandboxVariable), "1");
    else
        EXPECT_FALSE(qEnvironmentVariableIsSet(kWebEngineNoSandboxVariable));
}

} // namespace
