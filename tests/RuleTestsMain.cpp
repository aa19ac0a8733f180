#include <gtest/gtest.h>

#include <QGuiApplication>

// The rule tests run without widgets: a GUI application is enough for fonts,
// images and the event loop the rules use.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
