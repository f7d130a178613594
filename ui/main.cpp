// SPDX-License-Identifier: MIT
#include "StartupProbe.h"
#include "frmVelmar.h"
#include "modGlobals.h"

#include "codec/version.h"

#include <QApplication>
#include <QString>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(velmar::Title.data(), static_cast<qsizetype>(velmar::Title.size())));
    QApplication::setApplicationVersion(QString::fromUtf8(velmar::VersionText.data(), static_cast<qsizetype>(velmar::VersionText.size())));
    QGuiApplication::setDesktopFileName(modGlobals::ApplicationId.toString());
    StartupProbe::installIfRequested(app);

    frmVelmar window;
    window.show();
    return QApplication::exec();
}
