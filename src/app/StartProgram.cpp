#include "app/StartProgram.h"

#include "app/Launcher.h"
#include "core/ProgramFolder.h"
#include "app/GlobalObjects.h"
#include "gui/ExitRoutines.h"
#include "gui/Fonts.h"
#include "gui/Translations.h"
#include "web/ServiceAddresses.h"

#include <QApplication>
#include <QDir>

int StartProgram()
{
    // The run-time's own start: Qt's texts in Chinese, fonts, and no quitting
    // just because the last visible window went away (the main window can live
    // in the tray).
    gui::installQtTranslations();
    gui::installFontSubstitution();
    QApplication::setFont(gui::defaultUiFont());
    QApplication::setQuitOnLastWindowClosed(false);
    // Docks and task managers know the program, and its progress, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("velmoor-launcher"));
    QDir().mkpath(ServerFolder());
    ReadServiceBase();

    BuildGlobalObjects();
    gui::registerExitRoutine(&ReleaseGlobalObjects);
    // Whatever ends the loop, the window goes first (its "about to be destroyed"
    // event still finds every global object), then the exit routines run once.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
        app::UnloadMainWindow();
        gui::runExitRoutines();
    });

    app::LoadMainWindow();
    return QApplication::exec();
}
