// SPDX-License-Identifier: MIT
#include "ui/frmVelmar.h"
#include "ui/modGlobals.h"

#include "codec/version.h"

#include <QApplication>
#include <QString>

#ifdef VELMAR_STARTUP_PROBE
#include "ui/StartupProbe.h"
#endif

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(velmar::Title.data(), static_cast<qsizetype>(velmar::Title.size())));
    QApplication::setApplicationVersion(QString::fromUtf8(velmar::PackageVersion.data(), static_cast<qsizetype>(velmar::PackageVersion.size())));
    QGuiApplication::setDesktopFileName(modGlobals::ApplicationId.toString());
#ifdef VELMAR_STARTUP_PROBE
    StartupProbe::installIfRequested(app);
#endif

    frmVelmar window;
    window.show();
    return QApplication::exec();
}
