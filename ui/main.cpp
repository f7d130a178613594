// SPDX-License-Identifier: MIT
#include "ui/Translations.h"
#include "ui/frmVelmar.h"
#include "ui/ProgramStart.h"
#include "ui/modGlobals.h"

#include "identity/identity.h"

#include <QApplication>
#include <QLocale>
#include <QString>

#include <optional>

#ifdef VELMAR_STARTUP_PROBE
#include "ui/StartupProbe.h"
#endif

// Starts the program. A status from ProgramStart::answerCommandLine ends it before any
// QApplication exists. Otherwise it builds the application, names it from the identity constants,
// installs the system language's translations and shows the one frmVelmar window, running Qt's
// event loop until the program quits.
int main(int argc, char *argv[])
{
    if (const std::optional<int> status = ProgramStart::answerCommandLine(argc, argv))
        return *status;
    ProgramStart::exitWithoutDisplay();
    QApplication app(argc, argv);
    ProgramStart::displayOpened();
    ProgramStart::listImageFormatsMeanwhile();
    QApplication::setApplicationName(QString::fromUtf8(velmar::Title.data(), static_cast<qsizetype>(velmar::Title.size())));
    QApplication::setApplicationVersion(QString::fromUtf8(velmar::PackageVersion.data(), static_cast<qsizetype>(velmar::PackageVersion.size())));
    QGuiApplication::setDesktopFileName(modGlobals::ApplicationId.toString());
    // The system's language: LANGUAGE, LC_ALL, LC_MESSAGES or LANG on Linux, the user's
    // display language on Windows.
    Translations::install(QLocale::system());
#ifdef VELMAR_STARTUP_PROBE
    StartupProbe::installIfRequested(app);
#endif

    // Made after Translations::install, so the window is built with the user's language already
    // installed.
    frmVelmar window;
    window.show();
    return QApplication::exec();
}
